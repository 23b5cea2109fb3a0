#include <kova/core/threading/TCallback.h>
#include <kova/system/win32/detail/MessageLoop.h>

#include <algorithm>

namespace kova::win32::detail {

namespace {

/// Means nothing, but makes GetMessageW return.
constexpr UINT wakeUpMessage = WM_USER + 333;

bool peekMessage(MSG& message) { return PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); }

bool awaitMessage(MSG& message) { return GetMessageW(&message, nullptr, 0, 0) != -1; }

}  // namespace

int32_t timerIntervalFor(int32_t periodMs) { return periodMs == 0 ? 100 : std::max(periodMs, 20); }

void MessageLoop::openWindow(CWindowTimer::ITimerListener* listener, int32_t periodMs) {
    const CMutexLocker locker(mutex_);
    window_ = CMessageWindow::create();
    timer_ = CWindowTimer::create(window_->getHandle());
    timerListener_ = listener;
    timer_->addListener(listener);
    followPeriod(periodMs);
    timer_->start();
}

void MessageLoop::closeWindow() {
    const CMutexLocker locker(mutex_);
    // The timer ends with its window. `stop` would peek at the queue, and so run listeners for sent messages during
    // teardown.
    if (timer_) timer_->removeListener(timerListener_);
    timer_ = nullptr;
    window_ = nullptr;
}

void MessageLoop::followPeriod(int32_t periodMs) {
    const CMutexLocker locker(mutex_);
    if (timer_) timer_->setInterval(timerIntervalFor(periodMs));
}

void MessageLoop::run() {
    // Each pass takes one step and then looks for an exception or a `quit`, so the loop never waits with one pending.
    for (bool didIdleWork = false; !isQuitRequested();) {
        CMessageWindow::carryExceptions([&] {
            MSG message;
            if (std::exchange(didIdleWork, false) || !hasIdleWork()) {
                if (awaitMessage(message)) dispatchAwaited(message);
            } else if (peekMessage(message)) {
                dispatchPeeked(message);
            } else {
                doIdleWork();
                didIdleWork = true;
            }
        });
    }
}

void MessageLoop::pumpMessage() {
    CMessageWindow::carryExceptions([&] {
        MSG message;
        if (!awaitMessage(message)) return;
        const CMutexLocker locker(mutex_);
        dispatchAwaited(message);
    });
}

bool MessageLoop::dispatchWaitingMessages() {
    bool any = false;
    for (bool more = true; more;) {
        CMessageWindow::carryExceptions([&] {
            MSG message;
            more = peekMessage(message);
            // A tick would begin a work step within this one, and so on without end if the workers are slow.
            if (!more || isTick(message)) return;
            dispatchPeeked(message);
            any = true;
        });
    }
    return any;
}

void MessageLoop::callCallbacks() {
    const CMutexLocker locker(mutex_);
    callbacks_();
}

void MessageLoop::quit() {
    const CMutexLocker locker(mutex_);
    quitRequested_ = true;
    if (window_) window_->post(wakeUpMessage);
}

bool MessageLoop::isQuitRequested() const {
    const CMutexLocker locker(mutex_);
    return quitRequested_;
}

void MessageLoop::addListener(IWorkLoopListener* listener) {
    const CMutexLocker locker(mutex_);
    listeners_.add(requireNotNull(listener, "listener", "CSystem::addWorkLoopListener"));
}

void MessageLoop::addStrongListener(IWorkLoopListener* listener) {
    const CMutexLocker locker(mutex_);
    listeners_.addStrong(requireNotNull(listener, "listener", "CSystem::addStrongWorkLoopListener"));
}

bool MessageLoop::removeListener(IWorkLoopListener* listener) {
    const CMutexLocker locker(mutex_);
    return listeners_.remove(listener);
}

void MessageLoop::clearListeners() {
    const CMutexLocker locker(mutex_);
    listeners_.clear();
}

bool MessageLoop::hasIdleWork() const {
    const CMutexLocker locker(mutex_);
    return !callbacks_.isEmpty() || !listeners_.isEmpty();
}

void MessageLoop::doIdleWork() {
    const CMutexLocker locker(mutex_);
    callbacks_();
    for (const auto& listener : listeners_.oldestFirst()) listener->onWorkLoopIdle();
}

bool MessageLoop::isTick(const MSG& message) const {
    const CMutexLocker locker(mutex_);
    return message.message == WM_TIMER && timer_ && message.hwnd == timer_->getHandle();
}

/// False if the filter consumed the message.
bool MessageLoop::dispatch(const MSG& message) {
    if (filter_(&message)) return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

/// Here WM_QUIT counts whatever the filter says.
void MessageLoop::dispatchPeeked(const MSG& message) {
    if (message.message == WM_QUIT) quit();
    dispatch(message);
}

void MessageLoop::dispatchAwaited(const MSG& message) {
    if (dispatch(message) && message.message == WM_QUIT) quit();
}

}  // namespace kova::win32::detail
