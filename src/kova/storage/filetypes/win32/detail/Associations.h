#pragma once

#include <kova/storage/filetypes/win32/CFileType.h>

// New file types from what the shell says. Nothing here is kept.
namespace kova::win32::detail {

/// The type of an extension that has a key in the registry, with its perceived type. Never null.
P<CFileType> describeRegisteredExtension(const String& extension);

/// The type of an extension, from its association; null if that has no name or an empty icon location.
P<CFileType> describeExtension(const String& extension);

/// The type of one file or folder, which need not exist; null if the shell has none.
P<CFileType> describeItem(const String& path, bool isFolder, const String& extension);

}  // namespace kova::win32::detail
