#pragma once

#include <kova/core/containers/TCleaningSimpleArray.h>

#include <iterator>

namespace kova {

class CFrailArrayTemplateBase : public CObject {};

/// A list of listeners, each held weakly or strongly, and perhaps more than once. It takes no lock.
///
///     for (const auto& listener : listeners_.newestFirst()) listener->onTimer(this);
template <class T>
class TFrailArray : public TObject<TFrailArray<T>, CFrailArrayTemplateBase> {
    using Entries = TCleaningSimpleArray<PFrail<T>>;

public:
    /// A walk over the list, for a range-based `for`. It holds a reference to each listener for the length of the
    /// loop's body, and passes over null entries. It goes by index and reads the list afresh at every step, so the body
    /// may change the list, or even destroy it.
    class Walk {
    public:
        Walk begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }

        PFrail<T> operator*() const { return hold((*entries_)[index_]); }
        bool operator==(std::default_sentinel_t) const { return index_ < 0 || index_ >= entries_->getCount(); }

        Walk& operator++() {
            do {
                index_ = newestFirst_ ? std::min(index_, entries_->getCount()) - 1 : index_ + 1;
            } while (*this != end() && !(*entries_)[index_]);
            return *this;
        }

    private:
        friend TFrailArray;

        Walk(PC<Entries> entries, bool newestFirst)
            : entries_(std::move(entries)), newestFirst_(newestFirst), index_(newestFirst ? entries_->getCount() : -1) {
            ++*this;
        }

        PC<Entries> entries_;
        bool newestFirst_;
        int32_t index_;
    };

    TFrailArray() = default;
    TFrailArray(const TFrailArray&) = delete;
    TFrailArray& operator=(const TFrailArray&) = delete;
    ~TFrailArray() override { clear(); }

    /// Appends a listener without a reference. It must be removed before it is destroyed.
    void add(T* listener) { entries_->append({listener, false}); }

    /// Appends a listener, and holds a reference to it.
    void addStrong(T* listener) { entries_->append({listener, true}); }

    /// Removes the listener's oldest entry, weak or strong; false if it has none.
    bool remove(T* listener) { return entries_->remove({listener, false}); }

    void clear() { entries_->clear(); }

    int32_t getCount() const { return entries_->getCount(); }
    bool isEmpty() const { return getCount() == 0; }

    /// A strong reference to a listener; 0 is the oldest. Throws CInvalidArgError for an index outside the list.
    PFrail<T> get(int32_t index) const { return hold((*entries_)[index]); }

    /// From the last index down, skipping those that the list no longer has.
    Walk newestFirst() const { return {entries_, true}; }

    /// From index 0 up, so it also reaches the listeners that are added on the way.
    Walk oldestFirst() const { return {entries_, false}; }

private:
    static PFrail<T> hold(const PFrail<T>& entry) { return {entry.get(), true}; }

    P<Entries> entries_ = Entries::newInstance();
};

}  // namespace kova
