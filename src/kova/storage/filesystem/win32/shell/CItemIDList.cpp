#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/win32/shell/CItemIDList.h>
#include <kova/storage/filesystem/win32/shell/detail/Records.h>

#include <new>

namespace kova::win32 {

using namespace detail;

namespace {

constexpr ITEMIDLIST emptyList{};

ITEMIDLIST* allocateList(Records first, Records second = {}) {
    void* const block = CoTaskMemAlloc(first.size() + second.size() + sizeFieldBytes);
    if (!block) throw std::bad_alloc();
    return writeList(block, first, second);
}

ITEMIDLIST* copyList(const ITEMIDLIST* list) { return list ? allocateList(recordsOf(list)) : nullptr; }

/// The record that begins at `at`, or null if that is the terminator.
const SHITEMID* itemAt(const void* at) {
    const auto* item = static_cast<const SHITEMID*>(at);
    return item->cb ? item : nullptr;
}

}  // namespace

CItemIDList::CItemIDList(const ITEMIDLIST* list, bool copy)
    : list_(copy ? copyList(list) : const_cast<ITEMIDLIST*>(list)) {}

CItemIDList::CItemIDList(const CItemIDList& other) : CItemIDList(other.list_.get(), true) {}

CItemIDList& CItemIDList::operator=(const CItemIDList& other) {
    assign(other.list_.get());
    return *this;
}

void CItemIDList::assign(const ITEMIDLIST* list) { list_.reset(copyList(list)); }

const ITEMIDLIST* CItemIDList::get() const { return list_ ? list_.get() : &emptyList; }

const SHITEMID* CItemIDList::getFirstItem() const { return itemAt(get()); }

const SHITEMID* CItemIDList::getNextItem(const SHITEMID* item) {
    const Records record = recordOf(requireNotNull(item, "item", "CItemIDList::getNextItem"));
    return itemAt(record.data() + record.size());
}

void CItemIDList::appendItem(const SHITEMID* item) {
    requireNotNull(item, "item", "CItemIDList::appendItem");
    list_.reset(allocateList(recordsOf(get()), recordOf(item)));
}

void CItemIDList::append(const CItemIDList& other) {
    list_.reset(allocateList(recordsOf(get()), recordsOf(other.get())));
}

bool CItemIDList::removeLast() {
    if (!getFirstItem()) return false;
    list_.reset(allocateList(splitRecords(recordsOf(get())).parent));
    return true;
}

void CItemIDList::split(P<CItemIDList>& parent, P<CItemIDList>& last) const {
    // Both are made before either is stored, because one of the two may hold the last reference to this list.
    P<CItemIDList> newParent, newLast = newCopy(*this);
    if (getFirstItem()) {
        const SplitRecords halves = splitRecords(recordsOf(get()));
        newParent = newEmpty();
        newParent->list_.reset(allocateList(halves.parent));
        newLast->list_.reset(allocateList(halves.last));
    }
    parent = newParent;
    last = newLast;
}

}  // namespace kova::win32
