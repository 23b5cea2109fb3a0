#pragma once

#include <kova/system/win32/IWin32System.h>

#include <optional>

#include <shlobj.h>

// The shell item operations of `IWin32System`, which has their contracts. They build on each other through `system`.
namespace kova::win32::detail {

ITEMIDLIST* splitItemIDList(const IWin32System& system, const ITEMIDLIST* list, ITEMIDLIST** last);
void* bindParentFolder(const IWin32System& system, const ITEMIDLIST* list, const IID& iid, ITEMIDLIST** last);
void* getShellFolder(const IWin32System& system, const ITEMIDLIST* list, const IID& iid);
void* getUIObject(const IWin32System& system, const ITEMIDLIST* list, const IID& iid, HWND window);
ITEMIDLIST* resolveShellLink(const IWin32System& system, const ITEMIDLIST* list, bool fallBack);
IShellFolder* getDesktopShellFolder();
String getItemIDListPath(const IWin32System& system, const ITEMIDLIST* list, bool resolveLinks);
ITEMIDLIST* cloneItemIDList(const IWin32System& system, const ITEMIDLIST* list);
P<IURI> getSpecialFolderPath(const IWin32System& system, int32_t csidl);
bool isRecycleBin(const String& path);

/// Whether the description that the shell gave of an item, if any, is a recycle bin's.
bool describesRecycleBin(const std::optional<SHDESCRIPTIONID>& description);

}  // namespace kova::win32::detail
