#include <kova/storage/filesystem/win32/detail/Deleting.h>
#include <kova/storage/filesystem/win32/detail/Replacement.h>
#include <kova/win32/Api.h>

#include <utility>

namespace kova::win32::detail {

namespace {

constexpr int maxTries = 10'000;

/// Leaves room for the ending in a name of 255 characters.
constexpr size_t maxStemLength = 240;

}  // namespace

Replacement::~Replacement() {
    if (!old_) return;
    try {
        if (placeHoldsCopy_) deleteItem(old_->place);
    } catch (const std::exception&) {
        // The caller hears why the move failed, and the old item stays aside.
    }
    MoveFileW(old_->aside.path().c_str(), old_->place.path().c_str());
}

bool Replacement::setAside(const IURI* source, const IURI* destination, FileObjectKind kind) {
    const DiskItem from(source), to(destination);
    if (!to.exists() || to.isFolder() != (kind == FolderKind)) return true;
    if (from.liesWithin(to) || to.liesWithin(from)) return false;

    // The source's path may lead through a link into the destination. That shows only once the destination is gone.
    const bool wasReachable = from.isReachable();
    return renameAside(to) && from.isReachable() == wasReachable;
}

void Replacement::commit() {
    if (const std::optional<OldItem> old = std::exchange(old_, std::nullopt)) deleteItem(old->aside);
}

bool Replacement::renameAside(const DiskItem& item) {
    const std::wstring name = item.storedName();
    const std::wstring stem = name.size() <= maxStemLength ? name : std::wstring();
    for (int number = 0; number < maxTries; ++number) {
        OldItem old{item.parent().child(name), item.parent().child(stem + L'~' + std::to_wstring(number) + L".old")};
        if (MoveFileW(item.path().c_str(), old.aside.path().c_str())) {
            old_ = std::move(old);
            return true;
        }
        if (!old.aside.exists()) break;
    }
    return false;
}

}  // namespace kova::win32::detail
