#pragma once

#include <kova/core/containers/TFrailArray.h>
#include <kova/core/threading/CMutex.h>
#include <kova/storage/filesystem/IFileSystemManager.h>

#include <vector>

namespace kova {

/// The file-system manager. A new one has no file system. It listens to its file systems only while it has volume
/// listeners of its own.
class CFileSystemManager : public TObject<CFileSystemManager>,
                           public virtual IFileSystemManager,
                           public virtual IFileSystemVolumeListener {
public:
    ~CFileSystemManager() override;

    // IFileSystem
    bool supportsURI(const IURI* uri) const override;
    bool supportsVolumeID(const String& id) const override;
    P<IFileSystemVolume> getVolume(const IURI* uri) const override;
    P<IFileSystemVolume> getVolumeByID(const String& id) const override;
    P<IConstEnum> getVolumeIDs(const String& scheme = null) const override;
    void addVolumeListener(IFileSystemVolumeListener* listener) override;
    void addVolumeListenerStrong(IFileSystemVolumeListener* listener) override;
    void removeVolumeListener(IFileSystemVolumeListener* listener) override;
    uint64_t getFreeSpace(const IURI* uri) const override;
    P<IConstEnum> getRootObjects() const override;
    P<IConstEnum> getAncestors(const IURI* uri) const override;
    P<IFileObjectCursor> openFolderCursor(const IURI* folder, const String& filter = null) const override;
    P<IFileObjectCursor> openShellCursor(const IURI* folder) const override;
    bool isVirtualURI(const IURI* uri) const override;
    P<IFileObject> getFileObject(const IURI* uri) const override;
    P<IURI> getIconURI() const override { return nullptr; }
    P<IBase> getReservedObject(const IBase*) const override { return nullptr; }
    P<IFileInformation> getFileInformation(const IURI* uri) const override;
    void copyFile(const IURI* source, const IURI* destination, bool overwrite,
                  IFileCopyListener* listener = nullptr) override;
    bool deleteFile(const IURI* uri, bool undoable = false) override;
    bool deleteFolder(const IURI* uri, bool undoable = false) override;
    bool deleteFolderTree(const IURI* uri, bool undoable = false) override;
    bool createFolder(const IURI* uri, bool failIfExists = false) override;

    // IFileSystemManager
    void addFileSystem(IFileSystem* fileSystem) override;
    void removeFileSystem(IFileSystem* fileSystem) override;
    uint64_t getFileSize(const IURI* uri) const override;
    P<IFileTimes> getFileTimes(const IURI* uri) const override;
    bool fileExists(const IURI* uri) const override;
    bool folderExists(const IURI* uri) const override;
    void moveFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) override;
    void moveFile(const IURI* source, const IURI* destination, bool overwrite) override;
    bool moveFolder(const IURI* source, const IURI* destination, bool overwrite) override;

    // IFileSystemVolumeListener
    void onVolumeArrived(IFileSystem* fileSystem, const IURI* root) override;
    void onVolumeRemoved(IFileSystem* fileSystem, const IURI* root) override;

private:
    enum Order { OldestFirst, NewestFirst };

    /// A copy of the list, which stays as it is whatever the callees do.
    std::vector<P<IFileSystem>> getFileSystems(Order order) const;

    /// The first gives null where the second throws CURITypeNotSupportedError.
    P<IFileSystem> findFileSystem(const IURI* uri, Order order) const;
    P<IFileSystem> getFileSystem(const IURI* uri, Order order) const;

    P<IFileSystem> findVolumeOwner(const String& id) const;
    P<IFileObject> findFileObject(const IURI* uri, bool withTrailingSlash) const;
    bool tryOwnCopy(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener);
    void subscribeIfFirstListener();
    void unsubscribe();

    CMutex mutex_;      ///< Held during a call to a file system or a listener, and while either list changes.
    CMutex listMutex_;  ///< Also guards `fileSystems_`, for those who do not wait for `mutex_`. It is taken last.
    std::vector<P<IFileSystem>> fileSystems_;
    TFrailArray<IFileSystemVolumeListener> listeners_;
};

}  // namespace kova
