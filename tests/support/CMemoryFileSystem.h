#pragma once

#include <kova/storage/filesystem/IFileSystemManager.h>
#include <kova/storage/streams/IStreamFactory.h>

#include <support/FileTrees.h>

#include <functional>
#include <string>
#include <vector>

namespace kova::test {

/// A file system and stream factory such as a program might bring, for "mem:/..." URIs and the volume id "mem". It is
/// registered with the stream manager while it lives, and with `manager` if there is one.
///
/// Everything that it does starts with a call of `onStep`, which may throw. A deletion takes one step for each item.
class CMemoryFileSystem : public CObject, public virtual IFileSystem, public virtual IStreamFactory {
public:
    explicit CMemoryFileSystem(IFileSystemManager* manager = nullptr);
    ~CMemoryFileSystem() override;

    /// As a ScratchTree has them.
    static P<IURI> at(const std::string& path);
    void plant(const FileTree& tree);
    FileTree tree() const;

    /// Is told the operation's name, and for some its argument: "deleteFile undoable".
    std::function<void(const std::string& step)> onStep = [](const std::string&) {};

    /// The name that an item gives itself, from the last segment of its path.
    std::function<String(const std::string&)> nameOf = [](const std::string& name) { return makeUTF8String(name); };

    /// If set, it stands in for the default `copyFile`.
    std::function<void(IFileCopyListener*)> ownCopy;

    std::vector<IFileSystemVolumeListener*> listeners;

    /// Its one volume id, and the path of its one root object.
    std::string label = "mem";

    bool supportsURI(const IURI* uri) const override { return uri->isScheme("mem"); }
    bool supportsVolumeID(const String& id) const override { return id == "mem"; }
    P<IFileSystemVolume> getVolume(const IURI*) const override { return nothing("getVolume"); }
    P<IFileSystemVolume> getVolumeByID(const String&) const override { return nothing("getVolumeByID"); }
    P<IConstEnum> getVolumeIDs(const String& scheme) const override;
    void addVolumeListener(IFileSystemVolumeListener* listener) override;
    void addVolumeListenerStrong(IFileSystemVolumeListener*) override { onStep("addVolumeListenerStrong"); }
    void removeVolumeListener(IFileSystemVolumeListener* listener) override;
    uint64_t getFreeSpace(const IURI*) const override;
    P<IConstEnum> getRootObjects() const override;
    P<IConstEnum> getAncestors(const IURI*) const override { return nothing("getAncestors"); }
    P<IFileObjectCursor> openFolderCursor(const IURI* folder, const String& filter) const override;
    P<IFileObjectCursor> openShellCursor(const IURI*) const override { return nothing("openShellCursor"); }
    bool isVirtualURI(const IURI*) const override;
    P<IFileObject> getFileObject(const IURI* uri) const override;
    P<IURI> getIconURI() const override { return at("icon"); }
    P<IBase> getReservedObject(const IBase*) const override { return nullptr; }
    P<IFileInformation> getFileInformation(const IURI*) const override { return nothing("getFileInformation"); }
    void copyFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) override;
    bool deleteFile(const IURI* uri, bool undoable) override { return erase("deleteFile", uri, undoable); }
    bool deleteFolder(const IURI* uri, bool undoable) override { return erase("deleteFolder", uri, undoable); }
    bool deleteFolderTree(const IURI* uri, bool undoable) override { return erase("deleteFolderTree", uri, undoable); }
    bool createFolder(const IURI* uri, bool failIfExists) override;

    P<IInStream> tryOpenInStream(const IURI* uri, int32_t share) override;
    P<IOutStream> tryOpenOutStream(const IURI* uri, int32_t share, int32_t creation, bool deleteOnClose) override;
    P<IResetableInStream> tryOpenResetableInStream(const IURI*, int32_t) override { return nullptr; }
    P<ISeekableInStream> tryOpenSeekableInStream(const IURI*, int32_t) override { return nullptr; }
    P<IResetableOutStream> tryOpenResetableOutStream(const IURI*, int32_t, int32_t, bool) override { return nullptr; }
    P<ISeekableOutStream> tryOpenSeekableOutStream(const IURI*, int32_t, int32_t, bool) override { return nullptr; }
    P<IIOStream> tryOpenIOStream(const IURI*, int32_t, int32_t, bool) override { return nullptr; }
    P<IResetableIOStream> tryOpenResetableIOStream(const IURI*, int32_t, int32_t, bool) override { return nullptr; }
    P<ISeekableIOStream> tryOpenSeekableIOStream(const IURI*, int32_t, int32_t, bool) override { return nullptr; }

private:
    class CItem;
    class CStream;

    std::nullptr_t nothing(const std::string& step) const;
    bool erase(const std::string& step, const IURI* uri, bool undoable);

    IFileSystemManager* manager_;
    FileTree items_;  ///< With every folder.
};

/// Thrown at a step, it makes the operation give up without an error where it can: a deletion answers false, and a
/// cursor ends and says that it has failed.
struct QuietFailure : CError {};

}  // namespace kova::test
