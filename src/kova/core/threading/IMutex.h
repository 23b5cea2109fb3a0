#pragma once

#include <kova/core/object/IBase.h>
#include <kova/core/object/P.h>

#include <cstdint>

namespace kova {

/// A re-entrant lock: its owner may take it again, and gives it back as many times.
class IMutex : public virtual IBase {
public:
    /// Waits until the calling thread owns the mutex. A named mutex throws CException when Windows refuses the wait.
    virtual void lock() = 0;

    /// Gives back one level of ownership.
    virtual void unlock() = 0;

    /// Whether the calling thread now owns the mutex. A named mutex waits up to `timeoutMs`; a local one never waits.
    virtual bool tryLock(uint32_t timeoutMs = 0) = 0;
};

/// Makes mutexes. Any thread may use it.
class IMutexFactory : public virtual IBase {
public:
    /// A new mutex for the threads of this process.
    virtual P<IMutex> createMutex() = 0;

    /// The mutex that all processes know under `name`. One whose owner has ended can be taken as if it had been given
    /// back. Throws CException when Windows refuses the name.
    virtual P<IMutex> createNamedMutex(const String& name) = 0;
};

/// The process-wide mutex factory. It is older than the global object factory, and outlives it.
const P<IMutexFactory>& getMutexFactory();
P<IMutexFactory> createMutexFactory();

/// A new local mutex.
inline P<IMutex> createMutex() { return getMutexFactory()->createMutex(); }

}  // namespace kova
