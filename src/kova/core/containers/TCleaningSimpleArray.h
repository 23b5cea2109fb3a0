#pragma once

#include <kova/core/containers/TSimpleArray.h>

namespace kova {

class CCleaningSimpleArrayTemplateBase : public CObject {};

/// A TSimpleArray that can also shrink. It releases an element as soon as it is removed, but only once the array is in
/// order again, so the element's destructor may use the array.
template <class T>
class TCleaningSimpleArray : public TObject<TCleaningSimpleArray<T>, CCleaningSimpleArrayTemplateBase> {
public:
    explicit TCleaningSimpleArray(int32_t growStep = TSimpleArray<T>::defaultGrowStep) : array_(growStep) {}

    /// Each as in TSimpleArray.
    int32_t getCount() const { return array_.getCount(); }
    int32_t getCapacity() const { return array_.getCapacity(); }
    T& operator[](int32_t index) { return array_[index]; }
    const T& operator[](int32_t index) const { return array_[index]; }
    int32_t indexOf(const T& item, int32_t start = 0) const { return array_.indexOf(item, start); }
    void setCapacity(int32_t capacity) { array_.setCapacity(capacity); }
    void append(T item) { array_.append(std::move(item)); }
    void insert(int32_t index, T item) { array_.insert(index, std::move(item)); }
    void insertGap(int32_t index, int32_t count) { array_.insertGap(index, count); }
    void moveRange(int32_t to, int32_t from, int32_t count) { array_.moveRange(to, from, count); }
    void insertBefore(const T& existing, T item) { array_.insertBefore(existing, std::move(item)); }
    void move(int32_t to, int32_t from) { array_.move(to, from); }
    void insertOrMove(int32_t index, T item) { array_.insertOrMove(index, std::move(item)); }

    /// Empties up to `count` slots beyond the last element.
    void releaseVacated(int32_t count) {
        // Each release may change the array, so its bounds are read afresh.
        for (int32_t index = getCount(); count > 0 && index < getCapacity(); ++index, --count) {
            if (index >= getCount()) *array_.slot(index) = T();
        }
    }

    /// Removes the first `item`; false if there is none.
    bool remove(const T& item) {
        const int32_t index = indexOf(item);
        if (index >= 0) removeAt(index);
        return index >= 0;
    }

    void removeAt(int32_t index) {
        requireArg(index >= 0 && index < getCount(), "index", "TCleaningSimpleArray::removeAt");
        move(getCount(), index);
        setSize(getCount() - 1);
    }

    /// Adds null elements, or removes the last ones.
    void setSize(int32_t size) {
        requireArg(size >= 0, "size", "TCleaningSimpleArray::setSize");
        array_.makeRoom(size);
        releaseVacated(std::exchange(array_.count_, size) - size);
    }

    /// Removes every element. The capacity stays.
    void clear() { setSize(0); }

private:
    TSimpleArray<T> array_;
};

}  // namespace kova
