#pragma once

#include <kova/core/object/IBase.h>
#include <kova/core/object/P.h>

#include <cstdint>

namespace kova {

class TCallback;

enum ThreadPriority : int32_t {
    PriorityIdle,
    PriorityLowest,
    PriorityBelowNormal,
    PriorityNormal,
    PriorityAboveNormal,
    PriorityHighest,
    PriorityTimeCritical,
};

/// A thread that the thread manager started. Releasing the object does not stop the thread.
class IThread : public virtual IBase {
public:
    /// Waits until the body has returned and the thread's thread-local objects are released; the thread itself ends a
    /// moment later. A time-out of 0 means no limit. Throws CError when the time is up.
    virtual void join(int32_t timeoutMs = 0) = 0;

    /// `level` is a ThreadPriority; any other counts as PriorityNormal. Throws CError when Windows refuses.
    virtual void setPriority(int32_t level) = 0;
};

/// Any thread may use it.
class IThreadManager : public virtual IBase {
public:
    /// Starts a thread that calls a copy of `body`, which lives as long as the thread runs or its object is held.
    /// An exception that leaves the body ends the process. Throws CError when the thread cannot be started.
    virtual P<IThread> createThread(const TCallback& body) = 0;

    /// Gives up the rest of the time slice; with `toAnyThread` also to threads of a lower priority.
    virtual void yield(bool toAnyThread = false) = 0;

    virtual void sleep(uint32_t milliseconds) = 0;

    /// Windows' id of the calling thread, which it may give to another once this one has ended.
    virtual uint64_t getCurrentThreadId() const = 0;

    /// Whether the calling thread is the one that was the process's oldest when this was first asked.
    virtual bool isMainThread() const = 0;
};

const P<IThreadManager>& getThreadManager();
P<IThreadManager> createThreadManager();

}  // namespace kova
