#pragma once

#include <kova/storage/filesystem/win32/objects/detail/CEntryObject.h>

namespace kova::win32 {

/// A file, a folder, a share or the root of a drive, which is named like "Data (D:)".
class CFileSystemFileObject : public TObject<CFileSystemFileObject, detail::CEntryObject> {
public:
    /// Reads the item of a "file" URI, whose trailing slash makes no difference. Throws CFileNotFoundError if there is
    /// none, as for every path with a wildcard, and CError if it cannot be read.
    explicit CFileSystemFileObject(const IURI* uri);

    P<IURI> getURI() const override { return uri_; }
    String getTypeDescription() const override;

private:
    P<IURI> uri_;
};

}  // namespace kova::win32
