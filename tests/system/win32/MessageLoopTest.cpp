/*
 * Drives the message loop of a CSystem with real window messages, timer ticks and threads, and
 * checks what runs, in which order and under which lock. The cases start from a new Loop, which
 * owns a system and a window, and let workers, listeners, callbacks and actions append letters to
 * one string, so an expected order reads as text such as "Wwm123c". The loop is driven in three
 * ways: run goes on until a quit, work does one step and pumpMessage takes one message. Other
 * threads post, send, quit or probe the mutex while the case's own thread is the loop's thread.
 */
#include <kova/system/time/ITimeManager.h>
#include <kova/system/win32/CSystem.h>

#include <support/Loop.h>
#include <support/Test.h>
#include <support/Threads.h>
#include <support/URIs.h>

#include <optional>

using namespace kova;
using namespace kova::test;
using win32::CMessageWindow;
using win32::CSystem;

namespace {

constexpr UINT testMessage = WM_APP;
// In milliseconds, and so long that no tick falls due while a case runs.
constexpr int32_t hour = 3'600'000;

/// Plays every part that the loop can call, with one body.
struct Callee : CObject, IWorkLoopListener, CMessageWindow::IMessageListener, win32::IWin32SystemMessageHandler {
    explicit Callee(std::function<void()> body) : body(std::move(body)) {}

    void call() { body(); }
    void onWorkLoopIdle() override { body(); }
    void onMessage(uint32_t message, WPARAM, LPARAM) override {
        if (message == testMessage) body();
    }
    bool handleMessage(const MSG* message) override {
        if (message->message == testMessage) body();
        // The body has run before the answer is given. Messages other than testMessage are never
        // consumed, so the loop's own messages still reach their windows while consumes is set.
        return message->message == testMessage && consumes;
    }

    std::function<void()> body;
    bool consumes = false;
};

/// A system of its own, since `quit` is for good, and a window to send it messages through.
struct Loop {
    // Messages belong to the thread and not to a system, so leftovers of an earlier case, a
    // WM_QUIT among them, would otherwise reach this one. The members are initialized before this
    // body, so the system and the window already exist when their queue is emptied.
    Loop() {
        for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    }

    /// Makes the timer tick at the pace that a worker with this period asks for.
    void setPace(int32_t period) {
        const auto pacer = CTestWorker::newInstance();
        system->addStrongWorker(pacer.get());
        pacer->setPeriod(period);
    }

    /// Whether another thread can take the system's mutex within `milliseconds`.
    bool isMutexFree(DWORD milliseconds = 60'000) {
        const auto taken = std::make_shared<Event>();
        prober.emplace([this, taken] {
            system->getExitCode();
            taken->set();
        });
        return taken->wait(milliseconds);
    }

    P<CSystem> system = CSystem::newInstance();
    CMessageWindow window;
    // Declared after the system and so destroyed before it, as the thread calls into the system.
    std::optional<Thread> prober;
    std::string order;
};

// Not derived from an exception class, so a handler for known errors cannot catch and translate
// it. The code shows that the same object's value came out.
struct Failure {
    int code;
};

}  // namespace

TEST_CASE_FIXTURE(Loop, "a work step runs workers, then messages, then actions, then callbacks") {
    CTestWorker older(0, [&] { order += 'w'; }), newer(0, [&] { order += 'W'; });
    Callee listener([&] { order += 'm'; }), callback([&] { order += 'c'; });
    window.addListener(&listener);
    system->addWorker(&older);
    system->addWorker(&newer);
    system->getLoopCallbacks().add(TCallback::weak(&Callee::call, &callback));

    const uint64_t before = getTimeManager()->getNowMs();
    post(*system, [&] {
        order += '1';
        post(*system, [&] { order += '3'; });
    });
    post(*system, [&] { order += '2'; });
    window.post(testMessage);
    system->work();
    // The newer worker comes first, then the posted message. Action 1 posts action 3 while it
    // runs; 3 goes behind 2 and still runs within this step, which gives 123 before the callback.
    CHECK(std::exchange(order, "") == "Wwm123c");
    CHECK(system->getLastWorkTime() >= before);

    system->removeWorker(&newer);
    window.post(testMessage);
    system->work();
    // Actions run once, so none is left for the second step.
    CHECK(std::exchange(order, "") == "wmc");

    system->removeWorker(&older);
    system->work();
    // The callback is still registered, but a step without workers, messages and actions does not
    // call it.
    CHECK(order == "");
}

TEST_CASE_FIXTURE(Loop, "actions from other threads all run on the loop's thread, each thread's in order") {
    constexpr int threads = 4, each = 200;
    const DWORD loopThread = GetCurrentThreadId();
    // next[i] is the index that the next action of thread i has to carry. The actions alone change
    // it, and they run on one thread, so it needs no lock; an action on a wrong thread counts as a
    // fault.
    int next[threads] = {}, faults = 0;
    Thread posting([&] {
        runTogether(threads, [&](int thread) {
            for (int index = 0; index < each; ++index) {
                post(*system,
                     [&, thread, index] { faults += next[thread]++ != index || GetCurrentThreadId() != loopThread; });
            }
        });
        // The quit is queued as an action too, behind the 4 * 200 = 800 others, so run cannot
        // return before they are done.
        post(*system, [&] { system->quit(); });
    });
    system->run();
    posting.join();
    CHECK(faults == 0);
    for (const int count : next) CHECK(count == each);
}

TEST_CASE_FIXTURE(Loop, "an idle loop calls callbacks and listeners once and sleeps, until quit wakes it") {
    // With ticks an hour apart, nothing but the quit can end the sleep.
    setPace(hour);
    Event idle;
    Callee callback([&] { order += 'c'; }), first([&] { order += '1'; }), second([&] {
        order += '2';
        idle.set();
    });
    system->getLoopCallbacks().add(TCallback::weak(&Callee::call, &callback));
    system->addWorkLoopListener(&first);
    system->addStrongWorkLoopListener(&second);
    // A listener added plainly is not counted, so its owner must keep it alive until it is
    // removed. The strong one is held by the system as well, hence 2.
    CHECK(first.getReferenceCount() == 1);
    CHECK(second.getReferenceCount() == 2);

    Thread quitting([&] {
        idle.wait();
        // Posting does not wake the loop.
        post(*system, [&] { order += 'a'; });
        // Gives a loop that was wrongly woken the time to run the action, which would put an 'a'
        // into the order.
        Sleep(250);
        // Set before the quit, so that the code is in place when run returns.
        system->setExitCode(3);
        system->quit();
    });
    system->run();
    quitting.join();
    CHECK(order == "c12");
    CHECK(system->getExitCode() == 3);

    // The quit lasts, so a second run returns at once, without another idle round and without the
    // action that is still queued.
    system->run();
    CHECK(order == "c12");
    CHECK(system->removeWorkLoopListener(&second));
    CHECK_FALSE(system->removeWorkLoopListener(&second));
}

TEST_CASE_FIXTURE(Loop, "WM_QUIT is a request to quit, wherever it is taken from the queue") {
    Callee listener([] {});
    PostQuitMessage(0);
    // PostQuitMessage only marks the thread's queue, so the system learns of it when it takes the
    // message. The subcases are separate passes, each with its own fixture and its own WM_QUIT.
    CHECK_FALSE(system->isQuitRequested());
    SUBCASE("run") { system->run(); }
    SUBCASE("run with idle work") {
        system->addWorkLoopListener(&listener);
        system->run();
    }
    SUBCASE("pumpMessage") { system->pumpMessage(); }
    SUBCASE("work") { system->work(); }
    CHECK(system->isQuitRequested());
}

TEST_CASE_FIXTURE(Loop, "pumpMessage takes one message, which a handler may consume") {
    Callee listener([&] { order += 'm'; }), older([&] { order += 'h'; }), newer([&] { order += 'H'; });
    window.addListener(&listener);
    system->addMessageHandler(&older);
    system->addMessageHandler(&newer);
    for (int count = 0; count < 3; ++count) window.post(testMessage);

    system->pumpMessage();
    // Handlers are asked from the newest to the oldest, and the window gets the message last.
    CHECK(std::exchange(order, "") == "Hhm");
    newer.consumes = true;
    system->pumpMessage();
    // The newer handler consumed the message, so neither the older one nor the window saw it. The
    // third message passes again, because that handler has been removed.
    CHECK(std::exchange(order, "") == "H");
    CHECK(system->removeMessageHandler(&newer));
    system->pumpMessage();
    CHECK(order == "hm");
}

TEST_CASE_FIXTURE(Loop, "an exception comes out unchanged, and leaves the mutex free and the loop usable") {
    setPace(20);
    bool armed = true;
    const auto fail = [&] {
        // Disarmed before the throw, so it fails once and the later run of the same loop can end
        // normally.
        if (std::exchange(armed, false)) throw Failure{42};
    };
    Callee callee(fail);
    // The default way to drive the loop. Subcases that need another one replace it, and the empty
    // ones marked "in run" keep it.
    std::function<void()> drive = [&] { system->run(); };
    const auto pump = [&] {
        // Has no end of its own: the exception has to break it.
        for (;;) system->pumpMessage();
    };
    const auto work = [&] { system->work(); };
    std::optional<Thread> sender;

    SUBCASE("a worker") {
        system->addStrongWorker(CTestWorker::newInstance(0, fail).get());
        SUBCASE("in run") {}
        SUBCASE("in pumpMessage") { drive = pump; }
        SUBCASE("in work") { drive = work; }
    }
    SUBCASE("an action") {
        post(*system, [] { throw Failure{42}; });
        SUBCASE("in run") {}
        SUBCASE("in pumpMessage") { drive = pump; }
        SUBCASE("in work") { drive = work; }
    }
    SUBCASE("a window's listener") {
        window.addListener(&callee);
        SUBCASE("in run") { window.post(testMessage); }
        SUBCASE("in a tick's work step") {
            // The worker posts during the work step, and messages come after workers, so the
            // listener throws inside that same step.
            system->addStrongWorker(CTestWorker::newInstance(0, [&] { window.post(testMessage); }).get());
        }
        SUBCASE("for a message that an action sends") {
            // Sent from the window's own thread, the message goes straight to the window
            // procedure, so the listener throws while the action is still on the stack.
            post(*system, [&] { SendMessageW(window.getHandle(), testMessage, 0, 0); });
            drive = work;
        }
        SUBCASE("for a message that another thread sends to the sleeping loop") {
            // Without the system's window there are no ticks, so the loop sleeps until the sent
            // message arrives. Windows delivers such a message while the thread waits or peeks,
            // not as one that is taken from the queue.
            system->setMessageWindowEnabled(false);
            sender.emplace([&] { SendMessageW(window.getHandle(), testMessage, 0, 0); });
        }
    }
    SUBCASE("an action that has closed the window that called it") {
        post(*system, [&] {
            system->setMessageWindowEnabled(false);
            fail();
        });
    }
    SUBCASE("a work-loop listener") { system->addWorkLoopListener(&callee); }
    SUBCASE("a callback") { system->getLoopCallbacks().add(TCallback::weak(&Callee::call, &callee)); }
    SUBCASE("a handler") {
        system->addMessageHandler(&callee);
        window.post(testMessage);
        drive = pump;
    }

    int code = 0;
    try {
        drive();
    } catch (const Failure& failure) {
        code = failure.code;
    }
    CHECK(code == 42);
    CHECK(isMutexFree());
    // Some subcases switched the window off. It has to be back, since posting does not wake the
    // loop and a tick must come to run the quit.
    system->setMessageWindowEnabled(true);
    post(*system, [&] { system->quit(); });
    CHECK_NOTHROW(system->run());
}

TEST_CASE_FIXTURE(Loop, "the mutex is free while workers and actions run, and held while listeners do") {
    Callee listener([&] {
        // A held mutex costs the full wait, so this one is short. The probe stays blocked until
        // the listener has returned.
        CHECK_FALSE(isMutexFree(100));
        system->quit();
    });
    system->addStrongWorker(CTestWorker::newInstance(hour, [&] { order += isMutexFree() ? "w" : ""; }).get());
    // The letter is appended only if the probe got through, so a missing letter in the order means
    // a held mutex.
    post(*system, [&] { order += isMutexFree() ? "a" : ""; });
    system->work();
    CHECK(order == "wa");

    // Without the window no message tells the loop of the listener's `quit`.
    system->setMessageWindowEnabled(false);
    system->addWorkLoopListener(&listener);
    system->run();
}

TEST_CASE_FIXTURE(Loop, "a worker that is slower than the timer does not nest work steps") {
    setPace(20);
    int steps = 0;
    // A tick falls due every 20 ms while the worker sleeps for 60, so one is waiting when the step
    // turns to messages. If that tick started another step, the worker would run again and count
    // higher; from the tenth call on it no longer sleeps, which bounds such nesting.
    system->addStrongWorker(CTestWorker::newInstance(0, [&] { Sleep(++steps < 10 ? 60 : 0); }).get());
    post(*system, [&] { system->quit(); });
    system->run();
    CHECK(steps == 1);
}

TEST_CASE("the timer's interval is the period, within limits") {
    // Period 0 gives 100, the periods below 20 are raised to 20, and from 20 on the interval
    // equals the period.
    const struct {
        int32_t period, interval;
    } cases[] = {{0, 100}, {1, 20}, {19, 20}, {20, 20}, {21, 21}, {hour, hour}};
    for (const auto [period, interval] : cases) CHECK(win32::detail::timerIntervalFor(period) == interval);
}

TEST_CASE_FIXTURE(Loop, "the timer follows the period on childChanged and with a new window, not on addWorker") {
    // Takes one WM_TIMER off the queue without dispatching it, so a tick is seen but starts no
    // work step.
    const auto ticksWithin = [](DWORD milliseconds) {
        MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_TIMER, MWMO_INPUTAVAILABLE);
        MSG message;
        return PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) != 0;
    };
    const auto worker = CTestWorker::newInstance(hour);
    system->addStrongWorker(worker.get());
    CHECK(system->getPeriod() == hour);
    // The period is already an hour, but the timer still ticks at its earlier interval, because
    // addWorker did not set it again. The new window below does.
    CHECK(ticksWithin(60'000));
    system->setMessageWindowEnabled(true);
    CHECK_FALSE(ticksWithin(250));
    worker->setPeriod(20);
    CHECK(ticksWithin(60'000));
    system->setMessageWindowEnabled(false);
    worker->setPeriod(30);
    // Without a window there is no timer that the changed period could set.
    CHECK_FALSE(ticksWithin(250));
}

TEST_CASE_FIXTURE(Loop, "a system that ends lets go of all that it holds, and runs no action") {
    const auto worker = CTestWorker::newInstance();
    const auto action = CTestAction::newInstance([&] { order += 'a'; });
    Callee callee([] {});
    system->addStrongWorker(worker.get());
    system->postAction(action.get());
    system->addStrongWorkLoopListener(&callee);
    system->getLoopCallbacks().add(TCallback::strong(&Callee::call, &callee));
    system->addSubSystem("type", &callee);

    // Dangles once the system is gone, and serves only to ask the worker whether it still lists
    // that parent. The answer false means that the system took itself off.
    IWorkerManager* const gone = system.get();
    system = nullptr;
    CHECK(order == "");
    CHECK(worker->getReferenceCount() == 1);
    CHECK_FALSE(worker->removeParent(gone));
    CHECK(action->getReferenceCount() == 1);
    CHECK(callee.getReferenceCount() == 1);
}

TEST_CASE_FIXTURE(Loop, "sub-systems are found by type, oldest first") {
    // Strings serve as sub-systems here because their text tells them apart.
    const String first = "first", second = "second", other = "other";
    system->addSubSystem("audio", first.get());
    system->addSubSystem("audio", second.get());
    system->addSubSystem("video", other.get());
    CHECK(textsOf(system->getSubSystems("audio")) == std::vector<std::string>{"first", "second"});
    CHECK(textsOf(system->getSubSystems(null)).size() == 3);
    CHECK((system->getSubSystem("audio").get() == first.get()));

    // Type and object must both match: first is registered, but under audio.
    CHECK_FALSE(system->removeSubSystem("video", first.get()));
    CHECK(system->removeSubSystem("audio", first.get()));
    CHECK((system->findSubSystem("audio").get() == second.get()));
    // For a type that is not there, findSubSystem gives null while getSubSystem throws.
    CHECK_FALSE(system->findSubSystem("print"));
    CHECK(descriptionOf<CNoSuchObjectError>([&] { system->getSubSystem("print"); }) ==
          "No sub system of type print was found.");
}
