#include <kova/core/threading/TCallback.h>

#include <algorithm>
#include <vector>

namespace kova {

TCallbackList::~TCallbackList() {
    while (!isEmpty()) remove(callbacks_.front());
}

bool TCallbackList::remove(const TCallback& callback) {
    const auto found = std::ranges::find(callbacks_, callback);
    if (found == callbacks_.end()) return false;
    // The owner is released only when the list is whole again, since its destructor may come back here.
    const TCallback removed = std::move(*found);
    callbacks_.erase(found);
    return true;
}

void TCallbackList::operator()() const {
    const std::vector<TCallback> round(callbacks_.begin(), callbacks_.end());
    for (const TCallback& callback : round) {
        if (std::ranges::find(callbacks_, callback) != callbacks_.end()) callback();
    }
}

}  // namespace kova
