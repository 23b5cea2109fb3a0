/*
 * Declares the thread manager, whose only state is the remembered id of the main thread; that id
 * is mutable and atomic because a const query fills it in, possibly from several threads.
 */
#pragma once

#include <kova/core/object/CObject.h>
#include <kova/core/threading/IThread.h>

#include <atomic>

namespace kova::win32 {

class CThreadManager : public TObject<CThreadManager>, public virtual IThreadManager {
public:
    P<IThread> createThread(const TCallback& body) override;
    void yield(bool toAnyThread = false) override;
    void sleep(uint32_t milliseconds) override;
    uint64_t getCurrentThreadId() const override;
    bool isMainThread() const override;

private:
    mutable std::atomic<uint32_t> mainThreadId_ = 0;  ///< 0 until it is found.
};

}  // namespace kova::win32
