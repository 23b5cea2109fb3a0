#pragma once

#include <kova/core/threading/CMutex.h>
#include <kova/system/ISystem.h>

#include <deque>

namespace kova::win32::detail {

/// The actions that wait for the next work step, under the system's mutex.
class ActionQueue {
public:
    explicit ActionQueue(const CMutex& mutex) : mutex_(mutex) {}
    ~ActionQueue();

    void post(IAction* action);

    /// Runs the actions, and those that are posted meanwhile, without the mutex. Tells whether there was any.
    bool runAll();

private:
    P<IAction> take();

    const CMutex& mutex_;
    std::deque<P<IAction>> actions_;
};

}  // namespace kova::win32::detail
