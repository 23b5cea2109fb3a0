#pragma once

#include <kova/storage/filesystem/IFileObject.h>
#include <kova/storage/filesystem/win32/detail/DiskItem.h>

#include <optional>

namespace kova::win32::detail {

/// Keeps what a move overwrites on a disk until the new item is in place. Meanwhile the old one lies beside its place,
/// as "name~0.old", and it comes back unless `commit` is called. If it cannot come back, it keeps that name.
class Replacement {
public:
    Replacement() = default;
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
    ~Replacement();

    /// Clears the destination of an item of this kind, if it is on a disk and has one. False if the move must not go
    /// on: the item cannot be renamed, or the source would go with it.
    bool setAside(const IURI* source, const IURI* destination, FileObjectKind kind);

    /// Declares that what appears at the destination from now on is only a copy, which may make way for the old item.
    void beginCopy() { placeHoldsCopy_ = true; }

    /// Deletes the old item for good. Throws CError if some of it stays.
    void commit();

private:
    struct OldItem {
        DiskItem place;
        DiskItem aside;
    };

    bool renameAside(const DiskItem& item);

    std::optional<OldItem> old_;
    bool placeHoldsCopy_ = false;
};

}  // namespace kova::win32::detail
