#pragma once

#include <kova/core/object/CObject.h>
#include <kova/win32/ComPtr.h>

#include <shtypes.h>

namespace kova::win32 {

/// The owner of an item ID list, by which the shell names an item: one opaque record for each level below the desktop.
/// It is null (no list), empty (no record: the desktop) or has records. It may be copied and held as a member.
///
/// Every list given to it must be well formed. A failed allocation throws std::bad_alloc and changes nothing.
class CItemIDList : public TObject<CItemIDList> {
public:
    /// The null list.
    CItemIDList() = default;

    /// Copies `list`, or else takes over what came from CoTaskMemAlloc. A null pointer gives the null list.
    CItemIDList(const ITEMIDLIST* list, bool copy);

    CItemIDList(const CItemIDList& other);
    CItemIDList& operator=(const CItemIDList& other);

    /// Holds a copy of `list`, which may be null or lie in the present one.
    void assign(const ITEMIDLIST* list);

    static P<CItemIDList> newCopy(const CItemIDList& other) { return newInstance(other); }

    /// A new null list.
    static P<CItemIDList> newEmpty() { return newInstance(); }

    /// The list for a Windows call, valid until the next change. Never null: the null list is passed as an empty one.
    const ITEMIDLIST* get() const;

    bool isNull() const { return !list_; }

    /// Whether there is a list, and it has no record.
    bool isEmpty() const { return list_ && !getFirstItem(); }

    /// Each gives null where there is no such record.
    const SHITEMID* getFirstItem() const;
    static const SHITEMID* getNextItem(const SHITEMID* item);

    /// Each adds copies of records at the end, and never leaves the null list.
    void appendItem(const SHITEMID* item);
    void append(const CItemIDList& other);

    /// Drops the last record; false if there is none.
    bool removeLast();

    /// Makes new lists of all records but the last, and of that one. Without a record, `parent` becomes null and `last`
    /// a copy of this list.
    void split(P<CItemIDList>& parent, P<CItemIDList>& last) const;

private:
    TaskMemory<ITEMIDLIST> list_;
};

}  // namespace kova::win32
