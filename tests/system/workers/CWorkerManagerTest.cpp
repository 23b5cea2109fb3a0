/*
 * Checks how a manager combines the periods of its workers, runs them and owns them. A manager is
 * itself a worker, so managers form trees in which a changed period has to reach the top. Workers
 * and managers know each other: adding registers the manager as a parent, and removal or the
 * manager's end has to undo that on both sides.
 */
#include <kova/system/time/ITimeManager.h>

#include <support/Loop.h>
#include <support/Test.h>

#include <vector>

using namespace kova;
using namespace kova::test;

TEST_CASE("the period is the greatest common divisor of those that the workers state") {
    // Zeros are left out, so 40, 0 and 60 give 20, and nothing but zeros gives 0. A negative
    // period forces the result to 1.
    const struct {
        std::vector<int32_t> periods;
        int32_t expected;
    } cases[] = {{{}, 0},  {{0, 0}, 0},  {{40, 0, 60}, 20}, {{30, 45}, 15}, {{7, 5}, 1},
                 {{1}, 1}, {{250}, 250}, {{-40}, 1},        {{60, -40}, 1}, {{INT32_MIN, -1}, 1}};
    for (const auto& [periods, expected] : cases) {
        CWorkerManager manager;
        for (const int32_t period : periods) manager.addStrongWorker(CTestWorker::newInstance(period).get());
        CHECK(manager.getPeriod() == expected);
    }
}

TEST_CASE("a change of period travels up a tree of managers") {
    CTestWorker leaf(60), other(100);
    CWorkerManager inner, outer;
    outer.addWorker(&other);
    outer.addWorker(&inner);
    CHECK(outer.getPeriod() == 100);

    inner.addWorker(&leaf);
    // gcd(100, 60) is 20, and with the leaf at 150 below it becomes gcd(100, 150) = 50.
    CHECK(outer.getPeriod() == 20);
    leaf.setPeriod(150);
    CHECK(outer.getPeriod() == 50);
    inner.removeWorker(&leaf);
    CHECK(outer.getPeriod() == 100);
    CHECK_FALSE(leaf.removeParent(&inner));
}

TEST_CASE("workers run newest first, once for each entry, and may change the list") {
    std::string order;
    CTestWorker oldest(0, [&] { order += 'a'; }), late(0, [&] { order += 'z'; });
    CWorkerManager manager;
    IWorker* leaving = nullptr;
    leaving = new CTestWorker(0, [&] {
        // The manager holds the last reference to this worker, which still has to be alive for the
        // line that adds 'b'.
        manager.removeWorker(leaving);
        manager.addWorker(&late);
        order += 'b';
    });
    manager.addWorker(&oldest);
    manager.addWorker(&oldest);
    manager.addStrongWorker(P<IWorker>::adopt(leaving).get());
    CHECK(manager.getLastWorkTime() == 0);

    const uint64_t before = getTimeManager()->getNowMs();
    manager.work();
    // The worker added twice runs twice, and the one added during the pass waits for the next.
    CHECK(order == "baa");
    CHECK(manager.getLastWorkTime() >= before);

    manager.removeWorker(&oldest);
    manager.work();
    // One removal takes away one entry, so 'z', now the newest, is followed by a single 'a'.
    CHECK(order == "baaza");
}

TEST_CASE("a manager holds only its strong workers, and lets go of all when it ends") {
    const auto weak = CTestWorker::newInstance(), strong = CTestWorker::newInstance();
    auto manager = CWorkerManager::newInstance();
    manager->addWorker(weak.get());
    manager->addStrongWorker(strong.get());
    CHECK(weak->getReferenceCount() == 1);
    CHECK(strong->getReferenceCount() == 2);
    CHECK_THROWS_AS(manager->addWorker(nullptr), CInvalidArgError);

    // The address is kept merely to be compared; it is never followed once the manager is gone.
    IWorkerManager* const gone = manager.get();
    manager = nullptr;
    CHECK(strong->getReferenceCount() == 1);
    CHECK_FALSE(weak->removeParent(gone));
    CHECK_FALSE(strong->removeParent(gone));
}
