#include <kova/core/errors/CException.h>
#include <kova/core/services/StaticSlot.h>
#include <kova/core/threading/win32/CMutexFactory.h>
#include <kova/win32/WideText.h>

#include <cstdlib>

namespace kova::win32 {

CMutexImpl::CMutexImpl() { InitializeCriticalSection(&section_); }

CMutexImpl::~CMutexImpl() { DeleteCriticalSection(&section_); }

void CMutexImpl::lock() { EnterCriticalSection(&section_); }

void CMutexImpl::unlock() { LeaveCriticalSection(&section_); }

bool CMutexImpl::tryLock(uint32_t) { return TryEnterCriticalSection(&section_); }

CGlobalMutexImpl::CGlobalMutexImpl(const String& name)
    : handle_(CreateMutexW(nullptr, FALSE, WideText(name))), name_(name) {
    if (!handle_) throw CException("Error createing global mutex " + name_, null);
}

void CGlobalMutexImpl::lock() {
    if (!tryLock(INFINITE)) throw CException("Error locking global mutex " + name_, null);
}

void CGlobalMutexImpl::unlock() { ReleaseMutex(handle_.get()); }

bool CGlobalMutexImpl::tryLock(uint32_t timeoutMs) {
    DWORD result = WaitForSingleObject(handle_.get(), timeoutMs);
    if (result == WAIT_ABANDONED) {
        unlock();
        result = WaitForSingleObject(handle_.get(), timeoutMs);
    }
    // Abandoned a second time, the mutex is ours all the same; calling that a failure would leave it locked for good.
    return result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

P<IMutex> CMutexFactory::createMutex() { return CMutexImpl::newInstance(); }

P<IMutex> CMutexFactory::createNamedMutex(const String& name) { return CGlobalMutexImpl::newInstance(name); }

}  // namespace kova::win32

namespace kova {

namespace {

constinit StaticSlot<P<IMutexFactory>> mutexFactory;

void releaseMutexFactory() { mutexFactory.reset(); }

}  // namespace

P<IMutexFactory> createMutexFactory() { return win32::CMutexFactory::newInstance(); }

const P<IMutexFactory>& getMutexFactory() {
    // Needs no guard: start-up makes the first call, before there is a second thread.
    if (!mutexFactory) {
        mutexFactory.emplace(createMutexFactory());
        std::atexit(releaseMutexFactory);
    }
    return *mutexFactory;
}

}  // namespace kova
