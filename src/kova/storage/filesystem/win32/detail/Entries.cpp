#include <kova/storage/filesystem/win32/detail/Entries.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/win32/Status.h>

namespace kova::win32::detail {

DWORD findEntry(std::wstring_view path, WIN32_FIND_DATAW& entry) {
    if (path.ends_with(L'\\')) path.remove_suffix(1);
    if (path.empty() || hasWildcard(path)) return ERROR_FILE_NOT_FOUND;
    const std::wstring terminated(path);
    const FindHandle search(FindFirstFileW(terminated.c_str(), &entry));
    return statusOf(static_cast<bool>(search));
}

bool isFolderLink(const WIN32_FIND_DATAW& entry) {
    constexpr DWORD tagAllowsEntries = 0x1000'0000;
    const DWORD tag = entry.dwReserved0;
    return isFolder(entry) && (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && !(tag & tagAllowsEntries);
}

bool isDotEntry(const WIN32_FIND_DATAW& entry) {
    if (!isFolder(entry)) return false;
    const std::wstring_view name = entry.cFileName;
    return name == L"." || name == L"..";
}

FileHandle openForAttributes(const wchar_t* path, DWORD access) {
    constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    // Without this flag Windows opens no folder.
    return FileHandle(CreateFileW(path, access, sharing, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

}  // namespace kova::win32::detail
