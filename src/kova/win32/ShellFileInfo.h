#pragma once

#include <kova/win32/Api.h>

#include <optional>

#include <shellapi.h>
#include <shtypes.h>

// What the shell knows of an item. `flags` are SHGFI values; an icon handle in the answer is the caller's.
namespace kova::win32 {

/// Asks about a path or, with SHGFI_USEFILEATTRIBUTES, about any file of that name and those attributes.
inline std::optional<SHFILEINFOW> queryShellFileInfo(const wchar_t* path, DWORD attributes, UINT flags) {
    SHFILEINFOW info{};
    if (!SHGetFileInfoW(path, attributes, &info, sizeof info, flags)) return std::nullopt;
    return info;
}

/// Asks about the item that an absolute list names.
inline std::optional<SHFILEINFOW> queryShellFileInfo(const ITEMIDLIST* list, UINT flags) {
    return queryShellFileInfo(reinterpret_cast<const wchar_t*>(list), 0, flags | SHGFI_PIDL);
}

}  // namespace kova::win32
