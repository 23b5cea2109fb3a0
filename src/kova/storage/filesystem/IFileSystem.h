#pragma once

#include <kova/core/containers/IEnum.h>
#include <kova/storage/filesystem/IFileInformation.h>
#include <kova/storage/filesystem/IFileObjectCursor.h>
#include <kova/storage/filesystem/IFileSystemVolume.h>
#include <kova/text/uri/IURI.h>

#include <cstdint>

namespace kova {

class IFileCopyListener;
class IFileSystem;

/// Hears of volumes that come and go. It may add and remove listeners, itself too, while it is being called.
class IFileSystemVolumeListener : public virtual IBase {
public:
    /// `root` is the volume's topmost folder.
    virtual void onVolumeArrived(IFileSystem* fileSystem, const IURI* root) = 0;
    virtual void onVolumeRemoved(IFileSystem* fileSystem, const IURI* root) = 0;
};

/// The files, folders and volumes that some kinds of URI name. Any thread may use a file system.
///
/// A folder's URI ends with "/" and a file's does not. Unless an operation says otherwise, a URI of a kind that is not
/// served throws CURITypeNotSupportedError.
class IFileSystem : public virtual IBase {
public:
    /// Whether this kind of URI, or of volume id, is served. What it names need not exist.
    virtual bool supportsURI(const IURI* uri) const = 0;
    virtual bool supportsVolumeID(const String& id) const = 0;

    /// The volume that holds what the URI names.
    virtual P<IFileSystemVolume> getVolume(const IURI* uri) const = 0;

    /// Throws CInvalidVolumeIDError for a kind of id that is not served.
    virtual P<IFileSystemVolume> getVolumeByID(const String& id) const = 0;

    /// The ids, as string objects, of the volumes that serve a scheme; of all volumes for the null string.
    virtual P<IConstEnum> getVolumeIDs(const String& scheme = null) const = 0;

    /// Adds a listener without a reference, so it must be removed before it is destroyed. The newest is called first.
    virtual void addVolumeListener(IFileSystemVolumeListener* listener) = 0;

    /// Adds a listener and holds a reference to it.
    virtual void addVolumeListenerStrong(IFileSystemVolumeListener* listener) = 0;

    /// Removes the listener's oldest entry, if it has one.
    virtual void removeVolumeListener(IFileSystemVolumeListener* listener) = 0;

    /// The number of bytes that the caller can still write to the URI's volume.
    virtual uint64_t getFreeSpace(const IURI* uri) const = 0;

    /// The URIs of the topmost objects.
    virtual P<IConstEnum> getRootObjects() const = 0;

    /// The URIs from the topmost object down to the URI's own, each with a trailing slash.
    virtual P<IConstEnum> getAncestors(const IURI* uri) const = 0;

    /// A cursor over a folder's entries, or over those whose names match `filter`, a pattern with "*" and "?".
    /// It is empty if the folder is missing or cannot be read (see IFallibleCursor).
    virtual P<IFileObjectCursor> openFolderCursor(const IURI* folder, const String& filter = null) const = 0;

    /// A cursor over a folder's items as the shell shows them, those that are no files included.
    virtual P<IFileObjectCursor> openShellCursor(const IURI* folder) const = 0;

    /// Whether the URI is something other than a plain path.
    virtual bool isVirtualURI(const IURI* uri) const = 0;

    /// A snapshot of a file or folder. Throws CFileNotFoundError if there is none.
    virtual P<IFileObject> getFileObject(const IURI* uri) const = 0;

    /// The icon of the file system itself; null if it has none.
    virtual P<IURI> getIconURI() const = 0;

    /// Reserved. Always null.
    virtual P<IBase> getReservedObject(const IBase* argument) const = 0;

    /// A file's version, size and times. Throws CFileNotFoundError if there is no such file.
    virtual P<IFileInformation> getFileInformation(const IURI* uri) const = 0;

    /// Copies one file. A copy that the listener stops returns normally; one that fails throws CFileError. A file
    /// system that cannot do it throws CMethodNotImplementedError, as this default does, and the manager then copies
    /// through streams.
    virtual void copyFile(const IURI* source, const IURI* destination, bool overwrite,
                          IFileCopyListener* listener = nullptr);

    /// Each deletes for good or, if `undoable`, into the recycle bin. False if there is no such item or its URI is not
    /// served; throws CError if it stays. For good, `deleteFolder` takes only an empty folder.
    /// Windows itself deletes for good where there is no bin, as on a network drive, or the item is too large for it.
    virtual bool deleteFile(const IURI* uri, bool undoable = false) = 0;
    virtual bool deleteFolder(const IURI* uri, bool undoable = false) = 0;
    virtual bool deleteFolderTree(const IURI* uri, bool undoable = false) = 0;

    /// Creates a folder and those above it. False if it exists already, or CError if `failIfExists`.
    /// Throws CError if it cannot be created.
    virtual bool createFolder(const IURI* uri, bool failIfExists = false) = 0;
};

}  // namespace kova
