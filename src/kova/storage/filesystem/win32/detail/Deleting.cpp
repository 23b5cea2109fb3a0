#include <kova/core/errors/CException.h>
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/storage/filesystem/win32/detail/Deleting.h>
#include <kova/storage/filesystem/win32/detail/Recycling.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/Status.h>
#include <kova/win32/WideText.h>

namespace kova::win32::detail {

namespace {

struct Failure {
    const char* key;
    const char* defaultText;
    const char* placeholder;
};

constexpr Failure fileFailure = {"kova.CFileSystem.DeleteFileFailed", "Error deleting the file '%FILE%' (%MSG%).",
                                 "%FILE%"};
constexpr Failure folderFailure = {"kova.CFileSystem.DeleteFolderFailed",
                                   "Error deleting the folder '%FOLDER%' (%MSG%).", "%FOLDER%"};

/// True if the item was deleted, and false if it was missing.
bool conclude(DWORD status, const Failure& failure, std::wstring_view path) {
    if (status == ERROR_SUCCESS) return true;
    if (meansMissing(status)) return false;
    const String text = fillIn(localize(failure.key, failure.defaultText), "%MSG%", getSystemMessage(status));
    throw CError(fillIn(text, failure.placeholder, makeWCharString(prefixIfLong(stripLongPathPrefix(path)))));
}

/// An item that stays keeps its attributes.
DWORD removeEvenIfReadOnly(const wchar_t* path, BOOL(WINAPI* remove)(const wchar_t*)) {
    const DWORD attributes = GetFileAttributesW(path);
    const bool isReadOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
    if (isReadOnly) SetFileAttributesW(path, (attributes & ~FILE_ATTRIBUTE_READONLY) | FILE_ATTRIBUTE_NORMAL);
    const DWORD status = statusOf(remove(path));
    if (isReadOnly && status != ERROR_SUCCESS) SetFileAttributesW(path, attributes);
    return status;
}

bool deleteFile(const wchar_t* path) { return conclude(removeEvenIfReadOnly(path, DeleteFileW), fileFailure, path); }

bool deleteFolder(const wchar_t* path) { return conclude(statusOf(RemoveDirectoryW(path)), folderFailure, path); }

bool deleteFolderTree(const DiskItem& folder) {
    for (const DiskItem& entry : folder.entries()) deleteItem(entry);
    const DWORD status = removeEvenIfReadOnly(folder.path().c_str(), RemoveDirectoryW);
    return conclude(status, folderFailure, withTrailingSeparator(folder.path()));
}

template <class ForGood>
bool deleteByURI(const IURI* uri, bool undoable, const char* method, ForGood deleteForGood) {
    const DiskItem item(requireNotNull(uri, "uri", method));
    if (!item) return false;
    return undoable ? shellDeleteUndoable(item, uri) : deleteForGood(item);
}

}  // namespace

bool deleteFile(const IURI* uri, bool undoable) {
    return deleteByURI(uri, undoable, "CFileSystem::deleteFile",
                       [uri](const DiskItem&) { return deleteFile(WideText(uriToWindowsPath(uri))); });
}

bool deleteFolder(const IURI* uri, bool undoable) {
    return deleteByURI(uri, undoable, "CFileSystem::deleteFolder",
                       [uri](const DiskItem&) { return deleteFolder(WideText(uriToWindowsPath(uri))); });
}

bool deleteFolderTree(const IURI* uri, bool undoable) {
    return deleteByURI(uri, undoable, "CFileSystem::deleteFolderTree",
                       [](const DiskItem& folder) { return deleteFolderTree(folder); });
}

void deleteItem(const DiskItem& item) {
    if (item.isFolder()) {
        deleteFolderTree(item);
    } else {
        deleteFile(item.path().c_str());
    }
}

}  // namespace kova::win32::detail
