/*
 * Declares the two kinds of Windows mutex behind IMutex and the factory that hands them out. The
 * local kind keeps its critical section inside the object, while the named kind holds a handle to
 * a kernel object.
 */
#pragma once

#include <kova/core/object/CObject.h>
#include <kova/core/threading/IMutex.h>
#include <kova/text/string/String.h>
#include <kova/win32/UniqueHandle.h>

namespace kova::win32 {

/// A local mutex: a critical section.
class CMutexImpl : public TObject<CMutexImpl>, public virtual IMutex {
public:
    CMutexImpl();
    // Windows does not allow a critical section to be copied or moved, so the object must stay
    // where it was built.
    CMutexImpl(const CMutexImpl&) = delete;
    CMutexImpl& operator=(const CMutexImpl&) = delete;
    ~CMutexImpl() override;

    void lock() override;
    void unlock() override;
    bool tryLock(uint32_t timeoutMs) override;

private:
    CRITICAL_SECTION section_;
};

/// A named mutex: a Windows mutex object.
class CGlobalMutexImpl : public TObject<CGlobalMutexImpl>, public virtual IMutex {
public:
    // A mutex that already has this name is opened, not replaced.
    explicit CGlobalMutexImpl(const String& name);

    void lock() override;
    void unlock() override;
    bool tryLock(uint32_t timeoutMs) override;

private:
    KernelHandle handle_;
    // Kept for the error messages.
    String name_;
};

class CMutexFactory : public TObject<CMutexFactory>, public virtual IMutexFactory {
public:
    P<IMutex> createMutex() override;
    P<IMutex> createNamedMutex(const String& name) override;
};

}  // namespace kova::win32
