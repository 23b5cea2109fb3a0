#pragma once

#include <kova/system/win32/IWin32System.h>

// The folders that Windows keeps for the user, and what stands in for one that it lacks. ISystem has the contracts.
namespace kova::win32::detail {

/// The URI of a folder's path, whether or not that ends in a separator.
P<IURI> folderPathToURI(const String& path);

P<IURI> findLocalAppDataFolder(const IWin32System& system);
P<IURI> findDesktopFolder(const IWin32System& system);
P<IURI> findSpecialFolder(const IWin32System& system, int32_t kind);
P<IURI> findSpecialFolderShellURI(const IWin32System& system, int32_t kind);

}  // namespace kova::win32::detail
