#pragma once

#include <kova/core/containers/TFrailArray.h>
#include <kova/system/workers/IWorker.h>

namespace kova {

/// Takes no lock. When it ends it tells its workers, but not its parents.
class CWorkerManager : public TObject<CWorkerManager>, public virtual IWorkerManager {
public:
    ~CWorkerManager() override;

    /// Asks the workers for their periods again, and tells the parents.
    virtual void recomputePeriod();

    void work() override;
    uint64_t getLastWorkTime() const override { return lastWorkTime_; }
    int32_t getPeriod() const override { return period_; }
    void addParent(IWorkerManager* parent) override;
    bool removeParent(IWorkerManager* parent) override;

    void addWorker(IWorker* worker) override;
    void addStrongWorker(IWorker* worker) override;
    void removeWorker(IWorker* worker) override;
    void childChanged(IWorker* child) override;

protected:
    const TFrailArray<IWorker>& getWorkers() const { return workers_; }
    void noteWorkTime();

private:
    void welcome(IWorker& worker);

    TFrailArray<IWorker> workers_;
    int32_t period_ = 0;
    uint64_t lastWorkTime_ = 0;
    TFrailArray<IWorkerManager> parents_;
};

}  // namespace kova
