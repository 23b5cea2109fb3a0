#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/threading/CThreadLocalStorage.h>

#include <support/Test.h>
#include <support/Threads.h>

#include <set>

using namespace kova;
using namespace kova::test;

namespace {

struct CThing : TObject<CThing> {
    explicit CThing(std::function<void()> lastWords = [] {}) : lastWords(std::move(lastWords)) {}
    ~CThing() override { lastWords(); }

    std::function<void()> lastWords;
};

}  // namespace

TEST_CASE("each storage has a value and an object of its own in each thread") {
    CThreadLocalStorage first;
    first.setValue(1);
    CThreadLocalStorage second;
    CHECK(second.getValue() == 0);

    const auto thing = CThing::newInstance();
    second.setValue(2);
    second.setObject(thing.get());
    bool startedEmpty = false;
    Thread([&] {
        startedEmpty = second.getValue() == 0 && !second.getObject();
        first.setValue(3);
        second.setObject(nullptr);
    }).join();

    CHECK(startedEmpty);
    CHECK(first.getValue() == 1);
    CHECK(first.getObject() == nullptr);
    CHECK(second.getValue() == 2);
    CHECK(second.getObject() == thing.get());
}

TEST_CASE("an object is held until it is replaced, or its storage or the manager goes") {
    const auto thing = CThing::newInstance();
    {
        CThreadLocalStorage storage;
        storage.setObject(thing.get());
        storage.setObject(thing.get());
        CHECK(referenceCount(thing.get()) == 2);
        storage.setObject(nullptr);
        CHECK(referenceCount(thing.get()) == 1);

        runTogether(3, [&](int) { storage.setObject(thing.get()); });
        CHECK(referenceCount(thing.get()) == 4);
    }
    CHECK(referenceCount(thing.get()) == 1);
    {
        CThreadLocalStorageManager manager;
        manager.setObject(manager.allocateSlot(), thing.get());
    }
    CHECK(referenceCount(thing.get()) == 1);
}

TEST_CASE("a freed slot is handed out again, empty, once all above it are free") {
    CThreadLocalStorageManager manager;
    for (int32_t slot : {0, 1, 2}) {
        CHECK(manager.allocateSlot() == slot);
        manager.setValue(slot, 7);
    }
    manager.freeSlot(1);
    CHECK(manager.allocateSlot() == 3);
    manager.freeSlot(2);
    manager.freeSlot(3);
    CHECK(manager.allocateSlot() == 1);
    CHECK(manager.getValue(0) == 7);
    CHECK(manager.getValue(1) == 0);

    for (int32_t unused : {-1, 2, 1000}) {
        CHECK_THROWS_AS(manager.setValue(unused, 1), CInvalidArgError);
        CHECK_THROWS_AS(manager.setObject(unused, nullptr), CInvalidArgError);
        CHECK_THROWS_AS(manager.freeSlot(unused), CInvalidArgError);
    }
    CHECK_THROWS_AS(manager.getValue(-1), CInvalidArgError);
}

TEST_CASE("a thread whose record was removed starts afresh") {
    CThreadLocalStorageManager manager;
    const int32_t slot = manager.allocateSlot();
    const auto thing = CThing::newInstance();
    manager.setValue(slot, 7);
    manager.setObject(slot, thing.get());

    const uint64_t id = GetCurrentThreadId();
    SUBCASE("by itself") { manager.removeRecord(); }
    SUBCASE("by its id") { manager.removeRecord(id); }
    SUBCASE("by another thread") {
        Thread([&] { manager.removeRecord(id); }).join();
    }
    CHECK(referenceCount(thing.get()) == 1);
    CHECK(manager.getValue(slot) == 0);

    manager.setObject(slot, thing.get());
    CHECK(manager.getObject(slot) == thing.get());
    manager.freeSlot(slot);
    CHECK(referenceCount(thing.get()) == 1);
}

TEST_CASE("a thread does not inherit what an ended one with its id left behind") {
    CThreadLocalStorage storage;
    const auto thing = CThing::newInstance();
    std::set<DWORD> ids;
    bool isReused = false;
    bool inherited = false;
    while (!isReused) {
        Thread([&] {
            isReused = !ids.insert(GetCurrentThreadId()).second;
            storage.setValue(1);
            inherited |= storage.getObject() != nullptr;
            storage.setObject(thing.get());
        }).join();
    }
    CHECK_FALSE(inherited);
    CHECK(referenceCount(thing.get()) == 1 + std::ssize(ids));
}

TEST_CASE("the destructor of a stored object may use storage, and wait for a thread that does") {
    CThreadLocalStorageManager manager;
    const int32_t slot = manager.allocateSlot();
    int32_t laterSlot = -1;
    manager.setObject(slot, CThing::newInstance([&] {
                                Thread([&] { laterSlot = manager.allocateSlot(); }).join();
                                manager.setValue(laterSlot, 7);
                            }).get());

    SUBCASE("when it is replaced") { manager.setObject(slot, nullptr); }
    SUBCASE("when its slot is freed") { manager.freeSlot(slot); }
    SUBCASE("when its record is removed") { manager.removeRecord(); }
    CHECK(manager.getValue(laterSlot) == 7);
}

TEST_CASE("values stay apart while threads make and destroy storages") {
    CThreadLocalStorage shared;
    const auto thing = CThing::newInstance();
    std::atomic<int> faults = 0;
    runTogether(6, [&](int thread) {
        for (uint32_t round = 1; round <= 500; ++round) {
            CThreadLocalStorage own;
            faults += own.getValue() != 0 || own.getObject();
            shared.setValue(round * 10 + thread);
            own.setValue(round);
            own.setObject(thing.get());
            faults += shared.getValue() != round * 10 + thread || own.getValue() != round;
            if (round % 50 == 0) getThreadLocalStorageManager()->removeRecord();
        }
    });
    CHECK(faults == 0);
    CHECK(referenceCount(thing.get()) == 1);
}

TEST_CASE("running out of Windows' indexes throws, and an index is given back") {
    // The compiler's runtime takes an index of its own for a module's first exception, and aborts without one.
    CHECK_THROWS_AS(throw CError(), CError);

    const auto create = [] { return getSimpleThreadLocalStorageFactory()->createSimpleThreadLocalStorage(); };
    std::vector<P<ISimpleThreadLocalStorage>> taken;
    const std::string description = descriptionOf<CError>([&] {
        while (taken.size() < 5000) taken.push_back(create());
    });
    CHECK(description.starts_with("Error creating thread-local storage ("));
    taken.pop_back();
    CHECK_NOTHROW(create());
}
