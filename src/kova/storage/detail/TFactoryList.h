#pragma once

#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/threading/CMutex.h>

#include <algorithm>
#include <vector>

namespace kova::detail {

/// The factories of a manager, oldest first, and the lock under which they are changed and asked.
template <class Factory>
class TFactoryList {
public:
    void add(Factory* factory) {
        requireNotNull(factory, "factory", "addFactory");
        const CMutexLocker locker(mutex_);
        factories_.emplace_back(factory);
    }

    void remove(const Factory* factory) {
        const CMutexLocker locker(mutex_);
        const auto entry = std::ranges::find(factories_, factory, &P<Factory>::get);
        if (entry == factories_.end()) return;
        // Released only once the list is in order again: its destructor may use the manager.
        const P<Factory> removed = std::move(*entry);
        factories_.erase(entry);
    }

    /// The first answer to `operation` that is not null.
    template <class Product, class... Arguments>
    P<Product> ask(P<Product> (Factory::*operation)(Arguments...), Arguments... arguments) const {
        const CMutexLocker locker(mutex_);
        // A copy, because a factory may change the list while it is asked.
        for (const P<Factory>& factory : std::vector(factories_)) {
            if (P<Product> product = (factory.get()->*operation)(arguments...)) return product;
        }
        return nullptr;
    }

private:
    CMutex mutex_;
    std::vector<P<Factory>> factories_;
};

}  // namespace kova::detail
