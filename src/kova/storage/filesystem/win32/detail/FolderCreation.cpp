#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/storage/filesystem/win32/detail/FolderCreation.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/Attributes.h>
#include <kova/win32/Status.h>
#include <kova/win32/WideText.h>

namespace kova::win32::detail {

namespace {

bool isRoot(std::wstring_view path) { return path.substr(isDrivePath(path) ? 2 : 0) == L"\\"; }

DWORD checkRoot(const std::wstring& path, bool failIfExists) {
    if (!pathExists(path.c_str())) return GetLastError();
    return failIfExists ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS;
}

/// Only the last folder counts: those on the way may exist already, or be a drive or a server.
DWORD createEachFolder(std::wstring_view target) {
    if (target.find(L'\\') == target.npos) return ERROR_INVALID_NAME;
    const std::wstring path = withTrailingSeparator(target);
    DWORD status = ERROR_SUCCESS;
    for (size_t end = 0; (end = path.find(L'\\', end)) != path.npos; ++end) {
        const std::wstring folder = path.substr(0, end);
        status = statusOf(CreateDirectoryW(folder.c_str(), nullptr));
    }
    return status;
}

}  // namespace

bool createFolder(const IURI* uri, bool failIfExists) {
    const std::wstring path = toWide(uriToWindowsPath(requireNotNull(uri, "uri", "CFileSystem::createFolder")));
    const DWORD status = isRoot(path) ? checkRoot(path, failIfExists) : createEachFolder(path);
    if (status == ERROR_SUCCESS) return true;
    if (status == ERROR_ALREADY_EXISTS && !failIfExists) return false;

    const String text = localize("kova.CFileSystem.CreateFolderFailed", "Error creating the folder '%DIR%' (%MSG%).");
    throw CError(fillIn(fillIn(text, "%MSG%", getSystemMessage(status)), "%DIR%", uri->toString()));
}

}  // namespace kova::win32::detail
