#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/services/StaticSlot.h>
#include <kova/core/threading/CMutex.h>

#include <cstdlib>

namespace kova {

namespace {

constinit StaticSlot<CMutex> processLock;

void releaseProcessLock() { processLock.reset(); }

}  // namespace

CMutexLocker::CMutexLocker(IMutex* mutex) : mutex_(requireNotNull(mutex, "mutex", "CMutexLocker::CMutexLocker")) {
    mutex_->lock();
}

CMutexUnlocker::CMutexUnlocker(IMutex* mutex)
    : mutex_(requireNotNull(mutex, "mutex", "CMutexUnlocker::CMutexUnlocker")) {
    mutex_->unlock();
}

CMutex& getProcessLock() {
    // Needs no guard: start-up makes the first call, before there is a second thread.
    if (!processLock) {
        processLock.emplace();
        std::atexit(releaseProcessLock);
    }
    return *processLock;
}

}  // namespace kova
