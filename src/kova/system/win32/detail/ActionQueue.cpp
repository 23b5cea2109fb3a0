#include <kova/system/win32/detail/ActionQueue.h>

namespace kova::win32::detail {

ActionQueue::~ActionQueue() {
    // One by one, since an action's destructor may post another.
    while (take()) {
    }
}

void ActionQueue::post(IAction* action) {
    const CMutexLocker locker(mutex_);
    actions_.emplace_back(action);
}

bool ActionQueue::runAll() {
    bool any = false;
    for (; const P<IAction> action = take(); any = true) action->execute();
    return any;
}

P<IAction> ActionQueue::take() {
    const CMutexLocker locker(mutex_);
    if (actions_.empty()) return nullptr;
    P<IAction> action = std::move(actions_.front());
    actions_.pop_front();
    return action;
}

}  // namespace kova::win32::detail
