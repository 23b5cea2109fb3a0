#pragma once

#include <kova/text/uri/IURI.h>

#include <cstdint>

namespace kova {

/// Only a cursor that stands on no item may have the `UnknownKind`.
enum FileObjectKind : uint32_t { FileKind = 0, FolderKind = 1, UnknownKind = UINT32_MAX };

/// The bits of `IFileObject::getFlags`.
enum FileFlags : uint32_t { FileHidden = 1, FileReadOnly = 2 };

/// What a file object answers for a size or a time that its item does not have.
inline constexpr uint64_t UnknownFileSize = UINT64_MAX;
inline constexpr int64_t UnknownFileTime = -1;

/// A snapshot of a file, a folder or an item of the shell, for one thread at a time. Of later changes it sees only
/// those made through it. Times are microseconds since 1900, in UTC.
class IFileObject : public virtual IBase {
public:
    virtual FileObjectKind getKind() const = 0;
    virtual bool isFile() const = 0;
    virtual bool isFolder() const = 0;

    /// Whether the item can hold folders, and whether it can hold items of the file system. It may have none at
    /// present.
    virtual bool hasSubFolders() const = 0;
    virtual bool hasFileSystemChildren() const = 0;

    /// The name to show. For a drive or an item of the shell it need not be the last part of a path.
    virtual String getName() const = 0;

    /// In bytes.
    virtual uint64_t getSize() const = 0;

    virtual int64_t getLastAccessTime() const = 0;
    virtual int64_t getLastWriteTime() const = 0;
    virtual int64_t getCreationTime() const = 0;

    /// Changes the item itself. Throws CReadOnlyError if that has no path, CFileNotFoundError if it has gone, and
    /// CError if it refuses.
    virtual void setCreationTime(int64_t time) = 0;

    /// A set of `FileFlags`. Setting them leaves the item's other attributes, and throws as `setCreationTime` does.
    virtual uint32_t getFlags() const = 0;
    virtual void setFlags(uint32_t flags) = 0;

    /// Where the item is. A cursor throws CError for an entry that no URI can name.
    virtual P<IURI> getURI() const = 0;

    /// The URI of the item's icon, or of the one that it has while it is `open`; null if there is none.
    virtual P<IURI> getIcon(bool open = false) const = 0;

    /// The name of the item's type, such as "Text Document"; the null string if there is none.
    virtual String getTypeDescription() const = 0;
};

}  // namespace kova
