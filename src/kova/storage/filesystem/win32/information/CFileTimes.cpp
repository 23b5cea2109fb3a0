/*
 * Reads the three times of a file or a folder through a handle opened for its attributes alone.
 */
#include <kova/storage/filesystem/win32/detail/Entries.h>
#include <kova/storage/filesystem/win32/information/CFileTimes.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/system/time/win32/FileTime.h>
#include <kova/win32/WideText.h>

namespace kova::win32 {

CFileTimes::CFileTimes(const IURI* uri) : CFileTimes(read(uriToWindowsPath(uri))) {}

// Static, because it runs before the base class exists: its result is what the base is constructed
// from.
CFileTimes::Times CFileTimes::read(const String& path) {
    const FileHandle file = detail::openForAttributes(WideText(path), FILE_READ_ATTRIBUTES);
    FILETIME creation, lastAccess, lastWrite;
    // A failed open and a failed read both end in the zeros that `Times` starts with.
    if (!file || !GetFileTime(file.get(), &creation, &lastAccess, &lastWrite)) return {};
    return {fileTimeToMillis(creation), fileTimeToMillis(lastAccess), fileTimeToMillis(lastWrite)};
}

}  // namespace kova::win32
