#include <kova/core/threading/CSignal.h>
#include <kova/core/threading/CThreadLocalStorage.h>
#include <kova/core/threading/TCallback.h>

#include <support/Test.h>
#include <support/Threads.h>

using namespace kova;
using namespace kova::test;

namespace {

struct CJob : TObject<CJob> {
    explicit CJob(std::function<void()> work, Event* destroyed = nullptr)
        : work(std::move(work)), destroyed(destroyed) {}
    ~CJob() override {
        if (destroyed) destroyed->set();
    }

    void run() { work(); }

    std::function<void()> work;
    Event* destroyed;
};

template <class... Arguments>
P<IThread> start(Arguments... arguments) {
    return getThreadManager()->createThread(TCallback::strong(&CJob::run, CJob::newInstance(arguments...).get()));
}

}  // namespace

TEST_CASE("a signal stays set, for every waiter, until it is reset") {
    const CSignal signal;
    CHECK_FALSE(signal->isSet());
    CHECK_FALSE(signal->wait(10));

    std::atomic<int> woken = 0;
    runTogether(4, [&](int thread) {
        if (thread == 3) signal->set();
        woken += signal->wait();
    });
    CHECK(woken == 4);
    CHECK(signal->isSet());
    CHECK_FALSE(createSignal()->isSet());

    signal->reset();
    CHECK_FALSE(signal->isSet());
}

TEST_CASE("join waits for the body, without limit for 0, and throws when its time is up") {
    Event go;
    std::atomic<bool> done = false;
    const P<IThread> thread = start([&] {
        go.wait();
        getThreadManager()->sleep(50);
        done = true;
    });
    CHECK(descriptionOf<CError>([&] { thread->join(10); }) == "timeout for thread join reached");
    go.set();
    thread->join(0);
    CHECK(done);
    CHECK_NOTHROW(thread->join(1));
}

TEST_CASE("a thread that nobody holds runs to its end, and then releases its owner") {
    Event go, destroyed;
    std::atomic<bool> done = false;
    start([&] { done = go.wait(); }, &destroyed);
    CHECK_FALSE(destroyed.wait(0));
    go.set();
    CHECK(destroyed.wait());
    CHECK(done);
}

TEST_CASE("a thread's thread-local objects are released by the time that it is joined") {
    CThreadLocalStorage storage;
    const auto object = CJob::newInstance([] {});
    start([&] { storage.setObject(object.get()); })->join();
    CHECK(referenceCount(object.get()) == 1);
}

TEST_CASE("each level is a Windows priority, and an unknown one the normal priority") {
    Event started, go;
    win32::KernelHandle handle;
    const P<IThread> thread = start([&] {
        handle.reset(OpenThread(THREAD_QUERY_INFORMATION, FALSE, GetCurrentThreadId()));
        started.set();
        go.wait();
    });
    started.wait();
    const struct {
        int32_t level, priority;
    } cases[] = {{0, -15}, {7, 0}, {1, -2}, {-1, 0}, {2, -1}, {4, 1}, {5, 2}, {6, 15}, {3, 0}};
    for (auto [level, priority] : cases) {
        thread->setPriority(level);
        CHECK(GetThreadPriority(handle.get()) == priority);
    }
    go.set();
    thread->join();
}

TEST_CASE("the main thread is the oldest, whichever thread asks first") {
    const P<IThreadManager> manager = createThreadManager();
    bool otherIsMain = true;
    bool knowsItsId = false;
    start([&] {
        otherIsMain = manager->isMainThread();
        knowsItsId = manager->getCurrentThreadId() == GetCurrentThreadId();
    })->join();
    CHECK_FALSE(otherIsMain);
    CHECK(knowsItsId);
    CHECK(manager->isMainThread());
}
