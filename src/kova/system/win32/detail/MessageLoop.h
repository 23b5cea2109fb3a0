#pragma once

#include <kova/core/threading/CMutex.h>
#include <kova/system/ISystem.h>
#include <kova/system/win32/CWindowTimer.h>

#include <functional>

namespace kova::win32::detail {

/// The interval of the timer for the workers' period.
int32_t timerIntervalFor(int32_t periodMs);

/// The system's message loop, with its hidden window and timer. Each operation takes the system's mutex as it needs it.
class MessageLoop {
public:
    /// Sees each message before its window does; true consumes it.
    using Filter = std::function<bool(const MSG*)>;

    MessageLoop(const CMutex& mutex, const TCallbackList& callbacks, Filter filter)
        : mutex_(mutex), callbacks_(callbacks), filter_(std::move(filter)) {}

    /// Makes the window, and a running timer for `listener`.
    void openWindow(CWindowTimer::ITimerListener* listener, int32_t periodMs);
    void closeWindow();
    void followPeriod(int32_t periodMs);

    void run();
    void pumpMessage();

    /// Empties the queue, but for the timer's own ticks, and tells whether there was anything else in it.
    bool dispatchWaitingMessages();

    void callCallbacks();
    void quit();
    bool isQuitRequested() const;

    void addListener(IWorkLoopListener* listener);
    void addStrongListener(IWorkLoopListener* listener);
    bool removeListener(IWorkLoopListener* listener);
    void clearListeners();

private:
    bool hasIdleWork() const;
    void doIdleWork();
    bool isTick(const MSG& message) const;
    bool dispatch(const MSG& message);
    void dispatchPeeked(const MSG& message);
    void dispatchAwaited(const MSG& message);

    const CMutex& mutex_;
    const TCallbackList& callbacks_;
    Filter filter_;
    TFrailArray<IWorkLoopListener> listeners_;
    P<CMessageWindow> window_;
    P<CWindowTimer> timer_;
    CWindowTimer::ITimerListener* timerListener_ = nullptr;
    bool quitRequested_ = false;
};

}  // namespace kova::win32::detail
