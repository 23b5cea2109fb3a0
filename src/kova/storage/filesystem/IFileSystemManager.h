#pragma once

#include <kova/storage/filesystem/IFileSystem.h>

#include <cstdint>

namespace kova {

/// The file system that stands for all registered ones. It calls one of them at a time, so other threads wait for a
/// copy to end; only `isVirtualURI` asks without waiting.
///
/// - A call goes to the newest file system that serves its URI or volume id. `isVirtualURI`, `getFileInformation`,
///   `createFolder` and the deletes go to the oldest. Volume ids and root objects are those of all, oldest first.
/// - `copyFile` goes by its destination. If no file system copies to that, it copies through the stream manager and
///   deletes what a stopped copy has written. It refuses to copy a file onto itself.
/// - Volume listeners hear the events of all file systems, as if from the manager.
class IFileSystemManager : public virtual IFileSystem {
public:
    /// Registers a file system as the newest, and holds a reference to it.
    virtual void addFileSystem(IFileSystem* fileSystem) = 0;

    /// Removes the file system's oldest registration, if it has one.
    virtual void removeFileSystem(IFileSystem* fileSystem) = 0;

    /// In bytes. Throws CFileNotFoundError for a folder, and for a file that is missing or cannot be reached.
    virtual uint64_t getFileSize(const IURI* uri) const = 0;

    /// Throws as `getFileSize` does, but takes a folder whose URI has no trailing slash.
    virtual P<IFileTimes> getFileTimes(const IURI* uri) const = 0;

    /// False also for what is not served or cannot be reached. A folder's URI must end with "/", and a file's must not.
    virtual bool fileExists(const IURI* uri) const = 0;
    virtual bool folderExists(const IURI* uri) const = 0;

    /// Copies a file, and then deletes the source undoably. A move that the listener stops returns normally and keeps
    /// its source. Throws what `copyFile` and `deleteFile` throw, and CFileError if the source stays.
    /// A file on a disk that is overwritten comes back if the move is stopped or fails.
    virtual void moveFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) = 0;
    virtual void moveFile(const IURI* source, const IURI* destination, bool overwrite) = 0;

    /// Copies a tree entry by entry, and then deletes the source undoably; false if that stays. Both URIs end with "/".
    /// With `overwrite`, an existing destination is deleted for good, with all that is in it. A link to a folder is
    /// copied as that folder, and deleted as a link.
    ///
    /// Throws CFileError if one folder lies in the other, the destination is in the way, or anything in the source
    /// cannot be read or copied. What was copied until then stays, except that an overwritten folder on a disk comes
    /// back in its place as long as the source is whole.
    virtual bool moveFolder(const IURI* source, const IURI* destination, bool overwrite) = 0;
};

/// The process-wide manager, which starts with the Windows file system.
const P<IFileSystemManager>& getFileSystemManager();
P<IFileSystemManager> createFileSystemManager();

}  // namespace kova
