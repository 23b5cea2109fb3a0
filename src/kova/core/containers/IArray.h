#pragma once

#include <kova/core/containers/IEnum.h>

namespace kova {

/// Returns a number above 0 if `first` sorts after `second`, one below 0 if before it, and else 0. Either element may
/// be null. The function must not change the array that is being sorted.
using CompareFunction = int32_t (*)(const PC<IBase>* first, const PC<IBase>* second, void* context);

/// A collection that holds a reference to each of its elements. It takes no lock.
///
/// - Elements are compared by identity. Null and duplicates are allowed.
/// - A source may be the collection itself, or an enumerator over it: it counts as a copy.
/// - A null source, or an index or size outside its range, throws CInvalidArgError and changes nothing.
class IBucket : public virtual IBase {
public:
    /// Appends an element.
    virtual void add(IBase* item) = 0;

    /// Appends as many elements as `source` announces, or all that it has if it cannot tell. One that delivers fewer,
    /// as a partly used one does, throws CEndOfEnumError and leaves nulls in place of the missing elements.
    virtual void addAll(IEnum* source) = 0;

    /// Removes the first occurrence; false if there is none.
    virtual bool remove(const IBase* item) = 0;

    /// Removes one occurrence for each element that `source` delivers.
    virtual void removeAll(IEnum* source) = 0;

    /// Removes every element.
    virtual void clear() = 0;

    virtual int32_t getCount() const = 0;
    virtual bool contains(const IBase* item) const = 0;

    /// A new enumerator, which sees later changes and keeps the elements alive.
    virtual P<IEnum> getEnum() const = 0;
    virtual P<IConstEnum> getConstEnum() const = 0;

    virtual bool isEmpty() const = 0;

    /// The same as `clear`.
    virtual void removeAllElements() = 0;

    /// Gives back the storage that no element uses.
    virtual void trim() = 0;
};

/// A bucket whose elements have an order. Where an operation inserts, the index -1 is the end.
class IArray : public virtual IBucket {
public:
    using IBucket::addAll;
    using IBucket::removeAll;

    /// Appends the elements of `source`.
    virtual void addAll(const IArray* source) = 0;

    virtual void insert(int32_t index, IBase* item) = 0;

    /// Inserts what `addAll` would append.
    virtual void insertAll(int32_t index, IEnum* source) = 0;
    virtual void insertAll(int32_t index, const IArray* source) = 0;

    /// Each inserts before the first `existing`, or at the end if there is none.
    virtual void insertBefore(const IBase* existing, IBase* item) = 0;
    virtual void insertAllBefore(const IBase* existing, IEnum* source) = 0;
    virtual void insertAllBefore(const IBase* existing, const IArray* source) = 0;

    virtual void removeAt(int32_t index) = 0;

    /// Removes one occurrence for each element of `source`, beginning with its last.
    virtual void removeAll(const IArray* source) = 0;

    /// Moves the first `item` to `index` as `move` does, or inserts it there if it is absent.
    virtual void insertOrMove(int32_t index, IBase* item) = 0;

    /// Puts the element at `from` before the one that now stands at `to`, or last if `to` is the count.
    virtual void move(int32_t to, int32_t from) = 0;

    /// The first index that holds `item`, or the first from `start` on; -1 if there is none.
    virtual int32_t indexOf(const IBase* item) const = 0;
    virtual int32_t indexOf(int32_t start, const IBase* item) const = 0;

    /// Appends nulls, or removes the last elements.
    virtual void setSize(int32_t size) = 0;

    int32_t getCount() const override = 0;

    /// An element, without a reference: it lives at least as long as it stays in the array.
    virtual IBase* get(int32_t index) const = 0;

    /// Replaces an element.
    virtual void set(int32_t index, IBase* item) = 0;

    /// As `getEnum`, from the last element to the first. It is at its end while the array is too short for its place.
    virtual P<IEnum> getReverseEnum() const = 0;
    virtual P<IConstEnum> getReverseConstEnum() const = 0;

    /// As `get`.
    virtual const IBase* getConst(int32_t index) const = 0;

    /// Sorts in place; equal elements may change places. If `compare` throws, every element is still there.
    virtual void sort(CompareFunction compare, void* context = nullptr) = 0;

    /// Sorts by IComparable, with null as the least. Throws CCastError on meeting an element that is not comparable.
    virtual void sort(bool ascending = true) = 0;
};

/// A new empty array.
P<IArray> createArray();

}  // namespace kova
