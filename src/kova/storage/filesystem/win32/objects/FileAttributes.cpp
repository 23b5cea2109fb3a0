/*
 * Changes the attributes and the creation time of an item on the disk, turning each failed Windows
 * call into an exception.
 */
#include <kova/storage/filesystem/IFileObject.h>
#include <kova/storage/filesystem/win32/detail/Entries.h>
#include <kova/storage/filesystem/win32/objects/FileAttributes.h>
#include <kova/system/ISystem.h>
#include <kova/system/time/win32/FileTime.h>
#include <kova/win32/Status.h>
#include <kova/win32/WideText.h>

namespace kova::win32 {

uint32_t setFileFlags(const IURI* uri, uint32_t flags) {
    const WideText path(uriToPath(uri));
    DWORD attributes = GetFileAttributesW(path);
    requireSuccess(attributes != INVALID_FILE_ATTRIBUTES);

    // Both bits are cleared first, so that a flag missing from `flags` is switched off while other
    // attributes survive. With 0x23 (archive, hidden, read-only) and only `FileHidden`, this
    // leaves 0x20 and the result is 0x22.
    attributes &= ~(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY);
    if (flags & FileHidden) attributes |= FILE_ATTRIBUTE_HIDDEN;
    if (flags & FileReadOnly) attributes |= FILE_ATTRIBUTE_READONLY;
    requireSuccess(SetFileAttributesW(path, attributes));
    return attributes;
}

void setFileCreationTime(const IURI* uri, int64_t time) {
    const WideText path(uriToPath(uri));
    FILETIME creation;
    timeToFileTime(time, creation);
    const FileHandle file = detail::openForAttributes(path, FILE_WRITE_ATTRIBUTES);
    // The null pointers leave the times of last access and last write as they are.
    requireSuccess(file && SetFileTime(file.get(), &creation, nullptr, nullptr));
}

}  // namespace kova::win32
