#pragma once

#include <kova/storage/filesystem/IFileObject.h>
#include <kova/storage/filesystem/win32/objects/detail/IconCache.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>

namespace kova::win32 {

/// An item of a shell folder. Its URI is a "file" URI if one can name it, and else a "shellid" URI. Size and times are
/// read when the first of them is asked for, which throws if the file has gone by then.
class CShellFileObject : public TObject<CShellFileObject>, public virtual IFileObject {
public:
    /// Calls `init`. Without a folder the object stays unfilled: it has no kind, name, URI or icon.
    explicit CShellFileObject(CShellFolder* folder = nullptr, const CItemIDList& child = CItemIDList());

    /// Makes the object describe a child of `folder`. False if that has none of the attributes that mark files and
    /// folders. Throws CError, and changes nothing, if the shell cannot describe it.
    bool init(CShellFolder* folder, const CItemIDList& child);

    FileObjectKind getKind() const override { return item_.kind; }
    bool isFile() const override { return item_.kind == FileKind; }
    bool isFolder() const override { return item_.kind == FolderKind; }
    bool hasSubFolders() const override { return isFolder(); }
    bool hasFileSystemChildren() const override { return item_.hasFileSystemChildren; }
    String getName() const override { return item_.name; }
    uint64_t getSize() const override { return getFileData().size; }
    int64_t getLastAccessTime() const override { return getFileData().lastAccessTime; }
    int64_t getLastWriteTime() const override { return getFileData().lastWriteTime; }
    int64_t getCreationTime() const override { return getFileData().creationTime; }
    void setCreationTime(int64_t time) override;
    uint32_t getFlags() const override { return item_.flags; }
    void setFlags(uint32_t flags) override;
    P<IURI> getURI() const override { return item_.uri; }
    P<IURI> getIcon(bool open = false) const override;
    String getTypeDescription() const override;

protected:
    /// Makes the object unfilled again.
    void clear() { item_ = Item(); }

private:
    struct FileData {
        uint64_t size = UnknownFileSize;
        int64_t lastAccessTime = UnknownFileTime;
        int64_t lastWriteTime = UnknownFileTime;
        int64_t creationTime = UnknownFileTime;
    };

    struct Item {
        P<CShellFolder> folder;
        CItemIDList child;
        FileObjectKind kind = UnknownKind;
        bool hasFileSystemChildren = false;
        bool hasPath = false;
        uint32_t flags = 0;
        String name = String::empty();
        P<IURI> uri;
        mutable std::optional<FileData> fileData;
        detail::IconCache icons;
    };

    const FileData& getFileData() const;
    const IURI* requireFileURI() const;

    Item item_;
};

}  // namespace kova::win32
