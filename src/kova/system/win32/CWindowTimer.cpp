#include <kova/system/win32/CWindowTimer.h>
#include <kova/text/format/IStringLocalizer.h>

namespace kova::win32 {

namespace {

constexpr UINT_PTR timerId = 17;

}  // namespace

CWindowTimer::CWindowTimer(HWND parent, int32_t intervalMs) : TObject(parent) { setInterval(intervalMs); }

void CWindowTimer::start() {
    stop();
    running_ = SetTimer(getHandle(), timerId, intervalMs_, nullptr) != 0;
}

void CWindowTimer::stop() {
    if (std::exchange(running_, false)) KillTimer(getHandle(), timerId);
    dropWaitingTicks();
}

void CWindowTimer::setInterval(int32_t intervalMs) {
    if (intervalMs < 0) {
        throw CInvalidArgError(
            localize("kova.win32.CWindowTimer.IntervalGEZero", "window timer intervals have to be >=0"));
    }
    intervalMs_ = intervalMs;
    if (running_) start();
}

LRESULT CWindowTimer::onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_TIMER) return CMessageWindow::onMessage(message, wParam, lParam);
    if (running_ && wParam == timerId) {
        dropWaitingTicks();
        for (const auto& listener : timerListeners_.newestFirst()) listener->onTimer(this);
    }
    return 0;
}

void CWindowTimer::dropWaitingTicks() {
    for (MSG message; PeekMessageW(&message, getHandle(), WM_TIMER, WM_TIMER, PM_REMOVE);) {
        // PeekMessageW delivers WM_QUIT whatever range it is asked for, so it is put back.
        if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
    }
}

}  // namespace kova::win32
