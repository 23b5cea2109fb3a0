#pragma once

#include <kova/system/ISystem.h>
#include <kova/system/workers/CWorkerManager.h>

#include <functional>

// Workers and actions that run what a test gives them.
namespace kova::test {

/// A worker with a period of its own. It inherits the keeping of its parents.
class CTestWorker : public TObject<CTestWorker, CWorkerManager> {
public:
    explicit CTestWorker(
        int32_t period = 0, std::function<void()> body = [] {})
        : period_(period), body_(std::move(body)) {}

    void work() override { body_(); }
    int32_t getPeriod() const override { return period_; }

    /// Also tells the parents.
    void setPeriod(int32_t period) {
        period_ = period;
        recomputePeriod();
    }

private:
    int32_t period_;
    std::function<void()> body_;
};

class CTestAction : public TObject<CTestAction>, public virtual IAction {
public:
    explicit CTestAction(std::function<void()> body) : body_(std::move(body)) {}

    void execute() override { body_(); }

private:
    std::function<void()> body_;
};

inline void post(ISystem& system, std::function<void()> body) {
    system.postAction(CTestAction::newInstance(std::move(body)).get());
}

}  // namespace kova::test
