#pragma once

#include <kova/system/win32/CMessageWindow.h>

namespace kova::win32 {

/// A message window with a timer, which is stopped at first. Ticks that pile up while the thread is busy count as one,
/// and no WM_TIMER reaches the message listeners.
class CWindowTimer : public TObject<CWindowTimer, CMessageWindow> {
public:
    class ITimerListener : public virtual IBase {
    public:
        /// Called on the timer's thread, once for each tick.
        virtual void onTimer(CWindowTimer* timer) = 0;
    };

    explicit CWindowTimer(HWND parent = nullptr, int32_t intervalMs = 0);

    static P<CWindowTimer> create(HWND parent = nullptr) { return newInstance(parent); }

    /// Begins a new interval. The timer stays stopped if Windows has none to give.
    void start();

    /// Also drops a tick that is waiting.
    void stop();

    /// Starts a running timer afresh. Throws CInvalidArgError for a negative interval.
    void setInterval(int32_t intervalMs);
    int32_t getInterval() const { return intervalMs_; }

    /// Timer listeners are held and called as message listeners are.
    void addListener(ITimerListener* listener) { timerListeners_.add(listener); }
    void removeListener(ITimerListener* listener) { timerListeners_.remove(listener); }
    using CMessageWindow::addListener;
    using CMessageWindow::removeListener;

protected:
    LRESULT onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) override;

private:
    void dropWaitingTicks();

    int32_t intervalMs_ = 0;
    bool running_ = false;
    TFrailArray<ITimerListener> timerListeners_;
};

}  // namespace kova::win32
