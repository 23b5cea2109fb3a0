#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/threading/CMutex.h>

#include <support/ChildProcess.h>
#include <support/Test.h>
#include <support/Threads.h>

#include <stdexcept>

using namespace kova;
using namespace kova::test;

namespace {

P<IMutex> openNamed(const std::wstring& name) { return getMutexFactory()->createNamedMutex(makeWCharString(name)); }

/// Whether another thread can take the mutex.
bool isFree(const P<IMutex>& mutex, uint32_t timeoutMs = 0) {
    bool taken = false;
    Thread([&] {
        taken = mutex->tryLock(timeoutMs);
        if (taken) mutex->unlock();
    }).join();
    return taken;
}

/// Takes the named mutex, says so, and gives it back when told to.
const Role holder(L"holder", [](const std::wstring& name) {
    const P<IMutex> mutex = openNamed(name);
    const CMutexLocker locker(mutex.get());
    Event(name + L"-held").set();
    return Event(name + L"-release").wait() ? 0 : 1;
});

/// A named mutex that a second process owns.
struct HeldElsewhere {
    HeldElsewhere() { REQUIRE(held.wait()); }

    std::wstring name = uniqueName(L"m\u00FCtex\u20AC");
    P<IMutex> mutex = openNamed(name);
    Event held{name + L"-held"};
    Event release{name + L"-release"};
    ChildProcess child{holder, name};
};

}  // namespace

TEST_CASE("a mutex of either kind is re-entrant, and keeps other threads out") {
    for (const P<IMutex>& mutex : {createMutex(), openNamed(uniqueName(L"mutex"))}) {
        mutex->lock();
        CHECK(mutex->tryLock());
        mutex->unlock();
        CHECK_FALSE(isFree(mutex));
        mutex->unlock();
        CHECK(isFree(mutex));

        int total = 0;
        runTogether(4, [&](int) {
            for (int i = 0; i < 50; ++i) {
                const CMutexLocker locker(mutex.get());
                const int before = total;
                Sleep(0);
                total = before + 1;
            }
        });
        CHECK(total == 200);
    }
}

TEST_CASE("trying a local mutex never waits") {
    const CMutex mutex;
    const CMutexLocker locker(mutex);
    CHECK_FALSE(isFree(mutex.getMutex(), INFINITE));
}

TEST_CASE("lockers and unlockers undo their work when an exception leaves their scope") {
    const CMutex mutex;
    const auto work = [&] {
        const CMutexLocker locker(mutex);
        try {
            const CMutexUnlocker unlocker(mutex.getMutex().get());
            CHECK(isFree(mutex.getMutex()));
            throw std::runtime_error("out");
        } catch (...) {
            CHECK_FALSE(isFree(mutex.getMutex()));
            throw;
        }
    };
    CHECK_THROWS_AS(work(), std::runtime_error);
    CHECK(isFree(mutex.getMutex()));

    CHECK_THROWS_AS(CMutexLocker(nullptr), CInvalidArgError);
    CHECK_THROWS_AS(CMutexUnlocker(nullptr), CInvalidArgError);
}

TEST_CASE_FIXTURE(HeldElsewhere, "a named mutex is shared between processes") {
    CHECK_FALSE(mutex->tryLock(20));
    release.set();
    CHECK(mutex->tryLock(60'000));
    mutex->unlock();
    CHECK(child.wait() == 0);
}

TEST_CASE_FIXTURE(HeldElsewhere, "a named mutex whose owner has died is taken once, as if it had been given back") {
    child.kill();
    mutex->lock();
    CHECK_FALSE(isFree(openNamed(name)));
    mutex->unlock();

    Thread([&] { mutex->lock(); }).join();
    CHECK(mutex->tryLock(60'000));
    mutex->unlock();
    CHECK(isFree(mutex));
}

TEST_CASE("a name that another kind of object has is refused") {
    const std::wstring name = uniqueName(L"event\u20AC");
    const Event event(name);
    CHECK(descriptionOf([&] { openNamed(name); }) == "Error createing global mutex " + utf8(makeWCharString(name)));
}
