#include <kova/system/win32/CWindowTimer.h>

#include <support/Test.h>
#include <support/Threads.h>

#include <stdexcept>

using namespace kova;
using namespace kova::test;
using win32::CMessageWindow;
using win32::CWindowTimer;

namespace {

constexpr UINT testMessage = WM_APP;
constexpr WPARAM timerId = 17;

/// Runs `body` for the test's message.
struct Listener : CObject, CMessageWindow::IMessageListener {
    explicit Listener(std::function<void(WPARAM, LPARAM)> body) : body(std::move(body)) {}
    void onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) override {
        if (message == testMessage || message == WM_TIMER) body(wParam, lParam);
    }
    std::function<void(WPARAM, LPARAM)> body;
};

struct Ticker : CObject, CWindowTimer::ITimerListener {
    void onTimer(CWindowTimer*) override { ++ticks; }
    int ticks = 0;
};

void dispatchWaiting() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

void dispatchUntil(const std::function<bool()>& done) {
    for (MSG message; !done() && GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
}

}  // namespace

TEST_CASE("a hidden window hands its own messages to its listeners, newest first") {
    std::string order;
    const auto window = CMessageWindow::create(), other = CMessageWindow::create();
    Listener oldest([&](WPARAM wParam, LPARAM lParam) { order += std::to_string(wParam + lParam); });
    Listener leaving([&](WPARAM, LPARAM) {
        order += 'b';
        window->removeListener(&leaving);
    });
    window->addListener(&oldest);
    window->addListener(&leaving);

    CHECK(window->post(testMessage, 1, 2));
    other->post(testMessage, 9, 0);
    window->post(testMessage, 4, 0);
    dispatchWaiting();
    CHECK(order == "b34");

    wchar_t className[64] = {};
    GetClassNameW(window->getHandle(), className, 64);
    CHECK(std::wstring(className) == L"kova.win32.CMessageWindow.WindowClass");
    CHECK_FALSE(IsWindowVisible(window->getHandle()));
    // Windows' default handling follows the listeners.
    SendMessageW(window->getHandle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"title"));
    CHECK(GetWindowTextLengthW(window->getHandle()) == 5);
}

TEST_CASE("a window that cannot be made is reported") {
    const HWND gone = CMessageWindow::create()->getHandle();
    CHECK(descriptionOf<CError>([&] { CMessageWindow window(gone); }) == "Error creating window.");
}

TEST_CASE("a listener may release the window, which ends after the call and says so") {
    struct Mourner : CObject, IObjectDestructListener {
        void onObjectDestruct(IBase* object) override { gone = object; }
        IBase* gone = nullptr;
    } mourner;
    auto window = CMessageWindow::create();
    const IBase* const identity = window.get();
    const HWND handle = window->getHandle();
    bool wasOpen = false;
    Listener oldest([&](WPARAM, LPARAM) { wasOpen = IsWindow(handle); });
    Listener releasing([&](WPARAM, LPARAM) { window = nullptr; });
    window->addListener(&oldest);
    window->addListener(&releasing);
    window->addDestructListener(&mourner);

    SendMessageW(handle, testMessage, 0, 0);
    CHECK(wasOpen);
    CHECK((mourner.gone == identity));
    CHECK_FALSE(IsWindow(handle));
}

TEST_CASE("a window released by another thread falls silent at once, and closes on its own") {
    int calls = 0;
    Listener listener([&](WPARAM, LPARAM) { ++calls; });
    auto window = CMessageWindow::create();
    const HWND handle = window->getHandle();
    window->addListener(&listener);
    window->post(testMessage);

    Thread([&] { window = nullptr; }).join();
    dispatchWaiting();
    CHECK(calls == 0);
    CHECK_FALSE(IsWindow(handle));
}

TEST_CASE("a listener's exception goes to the innermost carrier, and without one nowhere") {
    Listener listener([](WPARAM which, LPARAM) { throw std::out_of_range(std::to_string(which)); });
    CMessageWindow window;
    window.addListener(&listener);
    const auto send = [&](WPARAM which) { SendMessageW(window.getHandle(), testMessage, which, 0); };

    CHECK_NOTHROW(send(0));
    const auto outer = [&] {
        CHECK_THROWS_WITH_AS(CMessageWindow::carryExceptions([&] { send(1); }), "1", std::out_of_range);
        send(2);
        send(3);
    };
    CHECK_THROWS_WITH_AS(CMessageWindow::carryExceptions(outer), "2", std::out_of_range);
    CHECK_NOTHROW(CMessageWindow::carryExceptions([] {}));
}

TEST_CASE("a timer ticks between start and stop, and a new interval does not start it") {
    Ticker ticker;
    const auto timer = CWindowTimer::create();
    timer->addListener(&ticker);
    timer->setInterval(10);
    Sleep(50);
    dispatchWaiting();
    CHECK(ticker.ticks == 0);

    timer->setInterval(3'600'000);
    timer->start();
    timer->setInterval(10);
    dispatchUntil([&] { return ticker.ticks == 3; });

    timer->post(WM_TIMER, timerId);
    timer->stop();
    Sleep(50);
    MSG message;
    CHECK_FALSE(PeekMessageW(&message, timer->getHandle(), WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_CASE("a negative interval is refused and changes nothing") {
    CWindowTimer timer(nullptr, 50);
    CHECK(descriptionOf<CInvalidArgError>([&] {
              timer.setInterval(-1);
          }).ends_with(": window timer intervals have to be >=0"));
    CHECK(timer.getInterval() == 50);
    CHECK_NOTHROW(timer.setInterval(0));
}

TEST_CASE("ticks that piled up count as one, and neither they nor foreign ones reach the message listeners") {
    int messages = 0;
    Ticker ticker;
    Listener listener([&](WPARAM, LPARAM) { ++messages; });
    CWindowTimer timer(nullptr, 3'600'000);
    timer.addListener(&ticker);
    timer.addListener(&listener);
    timer.start();

    SendMessageW(timer.getHandle(), WM_TIMER, timerId + 1, 0);
    CHECK(ticker.ticks == 0);
    for (int tick = 0; tick < 3; ++tick) timer.post(WM_TIMER, timerId);
    timer.post(testMessage);
    dispatchWaiting();
    CHECK(ticker.ticks == 1);
    CHECK(messages == 1);
}

TEST_CASE("dropping ticks does not swallow a request to quit") {
    CWindowTimer timer;
    dispatchWaiting();
    PostQuitMessage(7);
    timer.stop();
    MSG message{};
    PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
    CHECK(message.message == WM_QUIT);
    CHECK(message.wParam == 7);
}
