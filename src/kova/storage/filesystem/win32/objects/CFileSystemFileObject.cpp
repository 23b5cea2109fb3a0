#include <kova/core/errors/SystemError.h>
#include <kova/storage/filesystem/win32/detail/Entries.h>
#include <kova/storage/filesystem/win32/objects/CFileSystemFileObject.h>
#include <kova/storage/filesystem/win32/volumes/detail/Drives.h>
#include <kova/storage/filetypes/IFileTypesManager.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/win32/WideText.h>

namespace kova::win32 {

namespace {

bool isDriveRoot(std::wstring_view path) { return isDrivePath(path) && rootLength(path) == path.size(); }

/// No folder lists the root of a drive, so its entry is pieced together. What the device does not tell stays 0.
DWORD describeDrive(wchar_t letter, WIN32_FIND_DATAW& entry) {
    const std::wstring drive = {letter, L':'}, root = drive + L'\\';
    entry.dwFileAttributes = GetFileAttributesW(root.c_str());
    if (entry.dwFileAttributes == INVALID_FILE_ATTRIBUTES) return GetLastError();

    std::wstring label;
    detail::readVolumeLabel(root.c_str(), label);
    const std::wstring name = label.empty() ? drive : label + L" (" + drive + L')';
    name.copy(entry.cFileName, MAX_PATH - 1);

    if (const FileHandle device = detail::openDrive(letter)) {
        if (LARGE_INTEGER size; GetFileSizeEx(device.get(), &size)) {
            entry.nFileSizeHigh = size.HighPart;
            entry.nFileSizeLow = size.LowPart;
        }
        GetFileTime(device.get(), &entry.ftCreationTime, &entry.ftLastAccessTime, &entry.ftLastWriteTime);
    }
    return ERROR_SUCCESS;
}

}  // namespace

CFileSystemFileObject::CFileSystemFileObject(const IURI* uri) : uri_(cloneURI(uri)) {
    const WideText text(uriToWindowsPath(uri));
    const std::wstring_view path = text.view();
    const bool isDrive = isDriveRoot(path) && !hasWildcard(path);
    if (const DWORD status = isDrive ? describeDrive(path.front(), entry_) : detail::findEntry(path, entry_)) {
        throwSystemError(status, null, uri);
    }
}

String CFileSystemFileObject::getTypeDescription() const {
    const P<IFileType> type = getFileTypesManager()->getFileTypeOfExtension(uri_->getExtension());
    return type ? type->getDescription() : null;
}

}  // namespace kova::win32
