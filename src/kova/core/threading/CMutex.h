#pragma once

#include <kova/core/threading/IMutex.h>

namespace kova {

/// A local mutex, as a member of the object that it guards.
class CMutex {
public:
    P<IMutex> getMutex() const { return mutex_; }

private:
    P<IMutex> mutex_ = createMutex();
};

/// Owns a mutex for the length of a scope.
class [[nodiscard]] CMutexLocker {
public:
    explicit CMutexLocker(const CMutex& mutex) : mutex_(mutex.getMutex()) { mutex_->lock(); }
    explicit CMutexLocker(IMutex* mutex);
    CMutexLocker(const CMutexLocker&) = delete;
    CMutexLocker& operator=(const CMutexLocker&) = delete;
    ~CMutexLocker() { mutex_->unlock(); }

private:
    P<IMutex> mutex_;
};

/// Gives up, for the length of a scope, a mutex that the calling thread owns.
class [[nodiscard]] CMutexUnlocker {
public:
    explicit CMutexUnlocker(const CMutex& mutex) : mutex_(mutex.getMutex()) { mutex_->unlock(); }
    explicit CMutexUnlocker(IMutex* mutex);
    CMutexUnlocker(const CMutexUnlocker&) = delete;
    CMutexUnlocker& operator=(const CMutexUnlocker&) = delete;
    ~CMutexUnlocker() { mutex_->lock(); }

private:
    P<IMutex> mutex_;
};

/// The lock that guards the creation of the global object factory. It is the first thing that start-up builds.
CMutex& getProcessLock();

}  // namespace kova
