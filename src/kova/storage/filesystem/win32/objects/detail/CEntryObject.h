#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/filesystem/IFileObject.h>
#include <kova/storage/filesystem/win32/objects/detail/IconCache.h>
#include <kova/win32/Api.h>

namespace kova::win32::detail {

/// A file object that answers from a folder's entry. A subclass reads the entry and knows its URI.
class CEntryObject : public CObject, public virtual IFileObject {
public:
    FileObjectKind getKind() const override { return isFolder() ? FolderKind : FileKind; }
    bool isFile() const override { return !isFolder(); }
    bool isFolder() const override;
    bool hasSubFolders() const override { return isFolder(); }
    bool hasFileSystemChildren() const override { return isFolder(); }
    String getName() const override;
    uint64_t getSize() const override;
    int64_t getLastAccessTime() const override;
    int64_t getLastWriteTime() const override;
    int64_t getCreationTime() const override;
    void setCreationTime(int64_t time) override;
    uint32_t getFlags() const override;
    void setFlags(uint32_t flags) override;
    P<IURI> getIcon(bool open = false) const override;

protected:
    WIN32_FIND_DATAW entry_ = {};
    IconCache icons_;
};

}  // namespace kova::win32::detail
