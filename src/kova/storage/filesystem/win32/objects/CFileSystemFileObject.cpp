/*
 * Describes one item of the file system as the entry that a folder listing would give. Ordinary
 * paths are looked up in their folder, while the roots of drives and shares, which have no parent
 * to list them, get an entry built from other calls. Any status but success becomes an exception
 * in the constructor, so no object exists without a complete lookup.
 */
#include <kova/core/errors/SystemError.h>
#include <kova/storage/filesystem/win32/detail/Entries.h>
#include <kova/storage/filesystem/win32/objects/CFileSystemFileObject.h>
#include <kova/storage/filesystem/win32/volumes/detail/Drives.h>
#include <kova/storage/filetypes/IFileTypesManager.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/system/ISystem.h>
#include <kova/win32/WideText.h>

namespace kova::win32 {

namespace {

/// No folder lists the root of a drive, so its entry is pieced together. What the device does not tell stays 0.
DWORD describeDrive(wchar_t letter, WIN32_FIND_DATAW& entry) {
    // The backslash matters: "D:" alone would mean the current folder of that drive, not its root.
    const std::wstring drive = {letter, L':'}, root = drive + L'\\';
    entry.dwFileAttributes = GetFileAttributesW(root.c_str());
    if (entry.dwFileAttributes == INVALID_FILE_ATTRIBUTES) return GetLastError();

    std::wstring label;
    detail::readVolumeLabel(root.c_str(), label);
    const std::wstring name = label.empty() ? drive : label + L" (" + drive + L')';
    // `copy` writes no terminator. The name ends properly only because the rest of the entry's
    // buffer is expected to be zero, and the last element is left for that.
    name.copy(entry.cFileName, MAX_PATH - 1);

    // A device that cannot be opened is no error. The attributes and the name are already known,
    // and the function still reports success.
    if (const FileHandle device = detail::openDrive(letter)) {
        if (LARGE_INTEGER size; GetFileSizeEx(device.get(), &size)) {
            entry.nFileSizeHigh = size.HighPart;
            entry.nFileSizeLow = size.LowPart;
        }
        GetFileTime(device.get(), &entry.ftCreationTime, &entry.ftLastAccessTime, &entry.ftLastWriteTime);
    }
    return ERROR_SUCCESS;
}

/// No folder lists a share either.
DWORD describeShare(std::wstring_view path, WIN32_FIND_DATAW& entry) {
    std::wstring root = withTrailingSeparator(path);
    WIN32_FILE_ATTRIBUTE_DATA facts;
    if (!GetFileAttributesExW(root.c_str(), GetFileExInfoStandard, &facts)) return GetLastError();
    entry.dwFileAttributes = facts.dwFileAttributes;
    entry.ftCreationTime = facts.ftCreationTime;
    entry.ftLastAccessTime = facts.ftLastAccessTime;
    entry.ftLastWriteTime = facts.ftLastWriteTime;

    root.pop_back();
    // For "\\server\share" the last backslash is at index 8, so the name starts at 9 and is
    // "share".
    root.copy(entry.cFileName, MAX_PATH - 1, root.rfind(L'\\') + 1);
    return ERROR_SUCCESS;
}

DWORD describe(std::wstring_view path, WIN32_FIND_DATAW& entry) {
    // Only a bare root takes the special ways: "D:\" goes to `describeDrive` with the letter D,
    // but "D:\a.txt" to `findEntry`. A root of neither sort goes there too.
    if (rootLength(path) == path.size() && !hasWildcard(path)) {
        if (isNetworkPath(path)) return describeShare(path, entry);
        if (isDrivePath(path)) return describeDrive(path.front(), entry);
    }
    return detail::findEntry(path, entry);
}

}  // namespace

CFileSystemFileObject::CFileSystemFileObject(const IURI* uri) : uri_(cloneURI(uri)) {
    if (const DWORD status = describe(WideText(uriToPath(uri)).view(), entry_)) throwSystemError(status, null, uri);
}

String CFileSystemFileObject::getTypeDescription() const {
    // The type depends on the extension alone; the item itself is not opened. An extension without
    // a known type gives the null string.
    const P<IFileType> type = getFileTypesManager()->getFileTypeOfExtension(uri_->getExtension());
    return type ? type->getDescription() : null;
}

}  // namespace kova::win32
