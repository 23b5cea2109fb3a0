#pragma once

#include <kova/core/containers/detail/Elements.h>

namespace kova::detail {

enum class Direction { Forward = 1, Reverse = -1 };

/// What the enumerators of arrays have in common. They read the store as it is at each call.
template <class Enum>
class TArrayEnum : public CObject, public virtual Enum {
public:
    TArrayEnum(PC<Elements> elements, Direction direction) : elements_(std::move(elements)), direction_(direction) {}

    bool hasNext() const override { return index_ >= 0 && index_ < elements_->getCount(); }
    int32_t getCount() const override { return elements_->getCount(); }
    void reset() override { index_ = firstIndex(); }

protected:
    /// The next element, without a reference.
    const IBase* take() {
        if (!hasNext()) throw CEndOfEnumError(this);
        return (*elements_)[std::exchange(index_, index_ + static_cast<int32_t>(direction_))].get();
    }

private:
    int32_t firstIndex() const { return direction_ == Direction::Forward ? 0 : elements_->getCount() - 1; }

    PC<Elements> elements_;
    Direction direction_;
    int32_t index_ = firstIndex();
};

}  // namespace kova::detail
