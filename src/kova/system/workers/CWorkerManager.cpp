/*
 * Runs a group of workers as if they were one, and works out a single period that suits them all.
 * Workers report a changed period through childChanged, which recomputes the sum of their wishes
 * and passes the news to this manager's own parents.
 */
#include <kova/system/time/ITimeManager.h>
#include <kova/system/workers/CWorkerManager.h>

#include <numeric>

namespace kova {

CWorkerManager::~CWorkerManager() {
    for (const auto& worker : workers_.newestFirst()) worker->removeParent(this);
    period_ = 0;
    // A worker's destructor may come back here, so they go while both lists still stand.
    parents_.clear();
    workers_.clear();
}

void CWorkerManager::recomputePeriod() {
    period_ = 0;
    for (const auto& worker : workers_.oldestFirst()) {
        const int32_t period = worker->getPeriod();
        // The gcd with 0 is the other number, so periods 0, 20 and 30 give 0, 20, then 10. At 1
        // nothing can change the result, so the loop stops.
        period_ = period < 0 ? 1 : std::gcd(period, period_);
        if (period_ == 1) break;
    }
    for (const auto& parent : parents_.newestFirst()) parent->childChanged(this);
}

void CWorkerManager::work() {
    noteWorkTime();
    for (const auto& worker : workers_.newestFirst()) worker->work();
}

void CWorkerManager::addParent(IWorkerManager* parent) {
    parents_.add(requireNotNull(parent, "parent", "CWorkerManager::addParent"));
}

bool CWorkerManager::removeParent(IWorkerManager* parent) { return parents_.remove(parent); }

void CWorkerManager::addWorker(IWorker* worker) {
    workers_.add(requireNotNull(worker, "worker", "CWorkerManager::addWorker"));
    welcome(*worker);
}

void CWorkerManager::addStrongWorker(IWorker* worker) {
    workers_.addStrong(requireNotNull(worker, "worker", "CWorkerManager::addStrongWorker"));
    welcome(*worker);
}

void CWorkerManager::removeWorker(IWorker* worker) {
    // This comes first because removing a strong entry may drop the last reference to the worker.
    requireNotNull(worker, "worker", "CWorkerManager::removeWorker")->removeParent(this);
    workers_.remove(worker);
    recomputePeriod();
}

void CWorkerManager::childChanged(IWorker*) { recomputePeriod(); }

void CWorkerManager::noteWorkTime() { lastWorkTime_ = getTimeManager()->getNowMs(); }

void CWorkerManager::welcome(IWorker& worker) {
    recomputePeriod();
    worker.addParent(this);
}

}  // namespace kova
