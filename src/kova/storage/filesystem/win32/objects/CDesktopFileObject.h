#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/filesystem/IFileObject.h>

namespace kova::win32 {

/// The root of the shell's namespace, "shellid:/". It has no size and no times, and cannot be changed.
class CDesktopFileObject : public TObject<CDesktopFileObject>, public virtual IFileObject {
public:
    /// Throws CError if the shell knows nothing of its root.
    CDesktopFileObject();

    FileObjectKind getKind() const override { return FolderKind; }
    bool isFile() const override { return false; }
    bool isFolder() const override { return true; }
    bool hasSubFolders() const override { return hasSubFolders_; }
    bool hasFileSystemChildren() const override { return hasFileSystemChildren_; }
    String getName() const override { return name_; }
    uint64_t getSize() const override { return UnknownFileSize; }
    int64_t getLastAccessTime() const override { return UnknownFileTime; }
    int64_t getLastWriteTime() const override { return UnknownFileTime; }
    int64_t getCreationTime() const override { return UnknownFileTime; }
    void setCreationTime(int64_t time) override;
    uint32_t getFlags() const override { return 0; }
    void setFlags(uint32_t flags) override;
    P<IURI> getURI() const override { return uri_; }
    P<IURI> getIcon(bool open = false) const override;
    String getTypeDescription() const override { return null; }

private:
    String name_;
    P<IURI> uri_;
    bool hasSubFolders_ = false;
    bool hasFileSystemChildren_ = false;
};

}  // namespace kova::win32
