#pragma once

#include <kova/storage/filesystem/IFileObjectCursor.h>
#include <kova/storage/filesystem/win32/objects/CShellFileObject.h>

namespace kova::win32 {

/// The items of a folder as the shell shows them, hidden ones too. It passes over those that the shell cannot describe,
/// and is unfilled while it stands on none.
class CShellFolderCursor : public TObject<CShellFolderCursor, CShellFileObject>, public virtual IFileObjectCursor {
public:
    /// Throws CError if a "file" or "shellid" URI names no folder, and CURITypeNotSupportedError for any other.
    /// A folder that the shell cannot list is empty.
    explicit CShellFolderCursor(const IURI* folder);

    bool next() override;
    P<IFileObjectCursor> openCursor() const override;

private:
    P<CShellFolder> folder_;
    ComPtr<IEnumIDList> items_;
};

}  // namespace kova::win32
