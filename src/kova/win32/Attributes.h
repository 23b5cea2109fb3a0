#pragma once

#include <kova/win32/Api.h>

// Tests of what is at a path. Each looks at a link itself, not at what it leads to.
namespace kova::win32 {

/// Whether there is a file or a folder. If not, `GetLastError` says why.
inline bool pathExists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

/// Whether there is one, and it has this FILE_ATTRIBUTE_ flag.
inline bool hasAttribute(const wchar_t* path, DWORD attribute) {
    const DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & attribute);
}

inline bool isFolderAt(const wchar_t* path) { return hasAttribute(path, FILE_ATTRIBUTE_DIRECTORY); }

}  // namespace kova::win32
