#pragma once

#include <kova/core/containers/TFrailArray.h>
#include <kova/core/threading/CMutex.h>
#include <kova/storage/filesystem/IFileSystem.h>
#include <kova/storage/filesystem/win32/volumes/CVolumeManager.h>
#include <kova/system/win32/CMessageWindow.h>

namespace kova::win32 {

/// Windows' files and its shell: "file" and "shellid" URIs, and "osfs:" volume ids.
///
/// Volume listeners are called on the thread that added the first of them, while it pumps messages, and without any
/// lock of the file system.
class CFileSystem : public TObject<CFileSystem>, public CMessageWindow::IMessageListener, public virtual IFileSystem {
public:
    ~CFileSystem() override;

    /// A "file" URI itself, or the "file" URI of the item that a "shellid" URI names. Throws CError for an item
    /// without a path, and CURITypeNotSupportedError for any other URI.
    static P<IURI> toFileURI(const IURI* uri);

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
    P<IURI> getIconURI() const override;
    P<IBase> getReservedObject(const IBase*) const override { return nullptr; }
    P<IFileInformation> getFileInformation(const IURI* uri) const override;
    void copyFile(const IURI* source, const IURI* destination, bool overwrite,
                  IFileCopyListener* listener = nullptr) override;
    bool deleteFile(const IURI* uri, bool undoable = false) override;
    bool deleteFolder(const IURI* uri, bool undoable = false) override;
    bool deleteFolderTree(const IURI* uri, bool undoable = false) override;
    bool createFolder(const IURI* uri, bool failIfExists = false) override;

    void onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) override;

    /// Tells the listeners that the volume at this path has come or gone. False, and nothing, for an empty path.
    bool notifyVolumeListeners(const String& rootPath, bool arrived);

private:
    void listenForVolumes();

    CVolumeManager volumes_;
    CMutex mutex_;  ///< Guards the listeners and the window.
    TFrailArray<IFileSystemVolumeListener> listeners_;
    P<CMessageWindow> window_;
};

}  // namespace kova::win32
