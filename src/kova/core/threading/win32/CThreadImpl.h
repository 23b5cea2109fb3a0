#pragma once

#include <kova/core/threading/CSignal.h>
#include <kova/core/threading/CThreadLocalStorageManager.h>
#include <kova/core/threading/IThread.h>
#include <kova/core/threading/TCallback.h>
#include <kova/win32/UniqueHandle.h>

namespace kova::win32 {

/// A Windows thread. It runs from construction on, and holds a reference to this object until its body has returned.
class CThreadImpl final : public TObject<CThreadImpl>, public virtual IThread {
public:
    explicit CThreadImpl(const TCallback& body);

    void join(int32_t timeoutMs = 0) override;
    void setPriority(int32_t level) override;

private:
    static unsigned WINAPI run(void* thread);

    CSignal finished_;
    P<CThreadLocalStorageManager> storageManager_ = getThreadLocalStorageManager();
    TCallback body_;
    KernelHandle handle_;
};

}  // namespace kova::win32
