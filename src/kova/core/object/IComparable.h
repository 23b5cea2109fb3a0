#pragma once

#include <kova/core/object/IBase.h>

#include <cstdint>

namespace kova {

/// An object with a place in an order.
class IComparable : public virtual IBase {
public:
    /// Below 0, 0 or above 0 as this object sorts before, with or after `other`.
    virtual int32_t compareTo(const IBase* other) const = 0;
};

}  // namespace kova
