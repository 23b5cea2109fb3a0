#include <kova/core/services/CGlobalObjFactory.h>

#include <support/CountedHeap.h>
#include <support/Test.h>
#include <support/Threads.h>

#include <algorithm>

using namespace kova;
using namespace kova::test;

namespace {

/// A creator takes no arguments, so the test's own factory and journal are reached through a global.
struct Fixture {
    Fixture() { current = this; }

    static inline Fixture* current = nullptr;

    /// A capital for each service that is made, and its small letter when it goes.
    std::string journal;
    Event creating;
    Event mayFinish;
    P<CGlobalObjFactory> factory = CGlobalObjFactory::newInstance();
};

class CService : public TObject<CService> {
public:
    explicit CService(char name) : name_(name) { Fixture::current->journal += name; }
    ~CService() override { Fixture::current->journal += static_cast<char>(name_ - 'A' + 'a'); }

private:
    char name_;
};

template <auto creator>
const P<CService>& request() {
    static char key;
    return Fixture::current->factory->get(&key, creator);
}

template <char name>
P<CService> create() {
    return CService::newInstance(name);
}

P<CService> createOnTopOfB() {
    request<create<'B'>>();
    return CService::newInstance('T');
}

P<CService> createSlowly() {
    Fixture::current->creating.set();
    Fixture::current->mayFinish.wait();
    return CService::newInstance('S');
}

std::atomic<int> creations = 0;

template <int>
P<CObject> createCounted() {
    ++creations;
    Sleep(1);
    return P<CObject>::adopt(new CObject);
}

}  // namespace

TEST_CASE_FIXTURE(Fixture, "a key, not a type, names a service, which is made once") {
    const P<CService>& first = request<create<'A'>>();
    CHECK(request<create<'B'>>().get() != first.get());
    CHECK(&request<create<'A'>>() == &first);
    CHECK(first->getReferenceCount() == 1);
    CHECK(journal == "AB");
}

TEST_CASE_FIXTURE(Fixture, "services go newest first, so after those that asked for them") {
    P<CService> kept = request<create<'A'>>();
    request<createOnTopOfB>();
    request<create<'C'>>();
    factory = nullptr;
    CHECK(journal == "ABTCctb");
    kept = nullptr;
    CHECK(journal == "ABTCctba");
}

TEST_CASE_FIXTURE(Fixture, "a request that runs out of memory keeps nothing, and another thread can try again") {
    int granted = 0;
    for (bool made = false; !made; ++granted) {
        factory = CGlobalObjFactory::newInstance();
        journal.clear();
        try {
            const ExhaustedHeap exhausted(granted);
            request<create<'A'>>();
            made = true;
        } catch (const std::bad_alloc&) {
            CHECK((journal == "" || journal == "Aa"));
        }
        Thread(request<create<'A'>>).join();
        CHECK(std::ranges::count(journal, 'A') == std::ranges::count(journal, 'a') + 1);
    }
    CHECK(granted > 1);
}

TEST_CASE_FIXTURE(Fixture, "a creation holds up only those who ask for a missing service") {
    request<create<'A'>>();
    const CService* seen[2] = {};
    Thread creator([&] { seen[0] = request<createSlowly>().get(); });
    REQUIRE(creating.wait());
    Thread latecomer([&] { seen[1] = request<createSlowly>().get(); });

    request<create<'A'>>();
    CHECK(journal == "A");

    mayFinish.set();
    creator.join();
    latecomer.join();
    CHECK(journal == "AS");
    CHECK(seen[0] == seen[1]);
}

TEST_CASE("an accessor's creator runs once, however many threads ask at the same time") {
    constexpr int threads = 8;
    const P<CObject>* cells[threads][3] = {};
    runTogether(threads, [&](int index) {
        cells[index][0] = &getService<createCounted<0>>();
        cells[index][1] = &getService<createCounted<1>>();
        cells[index][2] = &getService<createCounted<2>>();
    });
    CHECK(creations == 3);
    for (const auto& seen : cells) CHECK(std::ranges::equal(seen, cells[0]));
}
