#pragma once

#include <kova/storage/filesystem/win32/shell/CItemIDList.h>
#include <kova/text/uri/IURI.h>

#include <cstdint>

// Where the shell's items lie in the file system, and where its special folders lie among its items.
namespace kova::win32 {

/// The path of the item that an absolute list names, with a trailing backslash for a folder.
/// Throws CError if the item has none.
String itemIDListToPath(const CItemIDList& list, bool isFolder);

/// That path as a "file" URI. Also throws CError for one such as "C:\name.", whose URI would lead to another file.
P<IURI> itemIDListToFileURI(const CItemIDList& list, bool isFolder);

/// The absolute list of a "file" or "shellid" URI. Throws as `itemIDListOfPath` or `shellURIToItemIDList` does.
P<CItemIDList> itemIDListOfURI(const IURI* uri);

/// The absolute list, or the "shellid" URI, of the folder with a CSIDL value; null if Windows has no such folder.
P<CItemIDList> getSpecialFolderItemIDList(int32_t csidl);
P<IURI> specialFolderToShellURI(int32_t csidl);

}  // namespace kova::win32
