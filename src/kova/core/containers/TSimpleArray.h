#pragma once

#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/object/CObject.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace kova {

class CSimpleArrayTemplateBase : public CObject {};

/// Growable storage for smart pointers (`P`, `PC` or `PFrail`), which it compares by identity. It takes no lock.
/// An index or size outside its range throws CInvalidArgError and changes nothing.
template <class T>
class TSimpleArray : public TObject<TSimpleArray<T>, CSimpleArrayTemplateBase> {
public:
    static constexpr int32_t defaultGrowStep = 10;

    /// The capacity grows by `growStep` slots at a time, or by as many as are needed. 0 or less is the default.
    explicit TSimpleArray(int32_t growStep = defaultGrowStep) : growStep_(growStep > 0 ? growStep : defaultGrowStep) {}
    ~TSimpleArray() override { setCapacity(0); }

    int32_t getCount() const { return count_; }
    int32_t getCapacity() const { return capacity_; }

    T& operator[](int32_t index) { return data_[checkedIndex(index)]; }
    const T& operator[](int32_t index) const { return data_[checkedIndex(index)]; }

    /// The first index from `start` on that holds `item`, or -1.
    int32_t indexOf(const T& item, int32_t start = 0) const {
        requireArg(start >= 0, "start", "TSimpleArray::indexOf");
        for (int32_t index = start; index < count_; ++index) {
            if (data_[index] == item) return index;
        }
        return -1;
    }

    /// Reallocates to exactly `capacity` slots. Elements that no longer fit are released.
    void setCapacity(int32_t capacity) {
        requireArg(capacity >= 0, "capacity", "TSimpleArray::setCapacity");
        if (capacity == capacity_) return;
        auto block = capacity > 0 ? std::make_unique<T[]>(capacity) : nullptr;
        count_ = std::min(count_, capacity);
        std::move(slot(0), slot(count_), block.get());
        // The old block goes last, since the destructor of an element may use this array.
        data_.swap(block);
        capacity_ = capacity;
    }

    void append(T item) { insert(count_, std::move(item)); }

    /// Inserts at `index`; -1 is the end.
    void insert(int32_t index, T item) {
        if (index == -1) index = count_;
        insertGap(index, 1);
        data_[index] = std::move(item);
    }

    /// Moves the elements from `index` on up by `count` slots, which the caller then fills.
    void insertGap(int32_t index, int32_t count) {
        requireArg(index >= 0 && index <= count_, "index", "TSimpleArray::insertGap");
        requireArg(count >= 0 && count <= maxCount - count_, "count", "TSimpleArray::insertGap");
        makeRoom(count_ + count);
        std::rotate(slot(index), slot(count_), slot(count_ + count));
        count_ += count;
    }

    /// Copies `count` slots, which may overlap or lie beyond the last element. The number of elements stays.
    void moveRange(int32_t to, int32_t from, int32_t count) {
        requireArg(from >= 0 && count >= 0 && count <= capacity_ - from, "from, count", "TSimpleArray::moveRange");
        requireArg(to >= 0 && to <= maxCount - count, "to", "TSimpleArray::moveRange");
        makeRoom(to + count);
        if (to < from) std::copy(slot(from), slot(from + count), slot(to));
        if (to > from) std::copy_backward(slot(from), slot(from + count), slot(to + count));
    }

    /// Inserts before the first `existing`, or at the end if there is none.
    void insertBefore(const T& existing, T item) { insert(indexOf(existing), std::move(item)); }

    /// Puts the element at `from` before the one that now stands at `to`, or last if `to` is the count.
    void move(int32_t to, int32_t from) {
        requireArg(to >= 0 && to <= count_, "to", "TSimpleArray::move");
        requireArg(from >= 0 && from < count_, "from", "TSimpleArray::move");
        if (to <= from) {
            std::rotate(slot(to), slot(from), slot(from + 1));
        } else {
            std::rotate(slot(from), slot(from + 1), slot(to));
        }
    }

    /// Moves `item` to `index` as `move` does, or inserts it there if it is absent; -1 is the end.
    void insertOrMove(int32_t index, T item) {
        if (const int32_t from = indexOf(item); from >= 0) {
            move(index == -1 ? count_ : index, from);
        } else {
            insert(index, std::move(item));
        }
    }

private:
    template <class>
    friend class TCleaningSimpleArray;

    static constexpr int32_t maxCount = std::numeric_limits<int32_t>::max();

    T* slot(int32_t index) { return data_.get() + index; }

    int32_t checkedIndex(int32_t index) const {
        requireArg(index >= 0 && index < count_, "index", "TSimpleArray::operator[]");
        return index;
    }

    void makeRoom(int32_t needed) {
        if (needed > capacity_) setCapacity(std::max(needed, capacity_ + std::min(growStep_, maxCount - capacity_)));
    }

    std::unique_ptr<T[]> data_;
    int32_t capacity_ = 0;
    int32_t count_ = 0;
    int32_t growStep_;
};

}  // namespace kova
