#include <kova/storage/filesystem/win32/detail/Entries.h>
#include <kova/storage/filesystem/win32/objects/FileAttributes.h>
#include <kova/storage/filesystem/win32/objects/detail/CEntryObject.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/system/time/win32/FileTime.h>

namespace kova::win32::detail {

bool CEntryObject::isFolder() const { return detail::isFolder(entry_); }

String CEntryObject::getName() const { return makeWCharString(entry_.cFileName); }

uint64_t CEntryObject::getSize() const { return sizeOf(entry_); }

int64_t CEntryObject::getLastAccessTime() const { return fileTimeToTime(entry_.ftLastAccessTime); }

int64_t CEntryObject::getLastWriteTime() const { return fileTimeToTime(entry_.ftLastWriteTime); }

int64_t CEntryObject::getCreationTime() const { return fileTimeToTime(entry_.ftCreationTime); }

void CEntryObject::setCreationTime(int64_t time) {
    setFileCreationTime(getURI().get(), time);
    timeToFileTime(time, entry_.ftCreationTime);
}

uint32_t CEntryObject::getFlags() const {
    uint32_t flags = 0;
    if (entry_.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) flags |= FileHidden;
    if (entry_.dwFileAttributes & FILE_ATTRIBUTE_READONLY) flags |= FileReadOnly;
    return flags;
}

void CEntryObject::setFlags(uint32_t flags) { entry_.dwFileAttributes = setFileFlags(getURI().get(), flags); }

P<IURI> CEntryObject::getIcon(bool open) const {
    return icons_.get(open, [&] { return getShellIcon(getURI().get(), open); });
}

}  // namespace kova::win32::detail
