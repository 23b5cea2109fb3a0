#pragma once

#include <kova/storage/filesystem/IFileObjectCursor.h>
#include <kova/storage/filesystem/win32/objects/detail/CEntryObject.h>
#include <kova/text/uri/CURI.h>
#include <kova/win32/UniqueHandle.h>

namespace kova::win32 {

/// The entries of a folder in Windows' order, hidden ones too, but never "." or "..". Past the last one, whatever needs
/// an entry's URI throws CInvalidObjectStateError.
class CFileSystemFolderCursor : public TObject<CFileSystemFolderCursor, detail::CEntryObject>,
                                public virtual IFileObjectCursor,
                                public virtual IFallibleCursor {
public:
    /// `folder` is a "file" URI, with or without its trailing slash. `filter` is a pattern for names, so one that is a
    /// path matches nothing. Throws only as `uriToWindowsPath` does.
    explicit CFileSystemFolderCursor(const IURI* folder, const String& filter = null);

    /// A new URI at every call. Throws CError for a name such as "name.", whose URI would lead to another file.
    P<IURI> getURI() const override;

    /// Always the null string.
    String getTypeDescription() const override { return null; }

    bool next() override;
    P<IFileObjectCursor> openCursor() const override;
    bool hasFailed() const override { return failed_; }

private:
    void readEntry();
    void finish(DWORD status);

    CURI folder_;
    FindHandle search_;
    bool beforeFirst_ = true;
    bool failed_ = false;
};

}  // namespace kova::win32
