#pragma once

#include <kova/win32/UniqueHandle.h>

#include <cstdint>
#include <string_view>

// What a folder records about each file or folder in it.
namespace kova::win32::detail {

/// Reads the entry of the one item that `path` names, with or without a trailing backslash, and returns Windows' error
/// code. A path with a wildcard names none, and the root of a drive has no entry.
DWORD findEntry(std::wstring_view path, WIN32_FIND_DATAW& entry);

inline bool isFolder(const WIN32_FIND_DATAW& entry) { return entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY; }

/// Whether the entry is a junction or a link to a folder. A folder that is kept in a cloud is a reparse point too, but
/// its entries are its own.
bool isFolderLink(const WIN32_FIND_DATAW& entry);

/// Whether the entry is "." or "..".
bool isDotEntry(const WIN32_FIND_DATAW& entry);

inline uint64_t sizeOf(const WIN32_FIND_DATAW& entry) {
    return uint64_t{entry.nFileSizeHigh} << 32 | entry.nFileSizeLow;
}

/// Opens a file or a folder for FILE_READ_ATTRIBUTES or FILE_WRITE_ATTRIBUTES, whoever else has it open.
/// If the handle is invalid, `GetLastError` says why.
FileHandle openForAttributes(const wchar_t* path, DWORD access);

}  // namespace kova::win32::detail
