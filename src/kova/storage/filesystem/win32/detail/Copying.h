#pragma once

#include <kova/storage/filesystem/IFileSystem.h>

namespace kova::win32::detail {

/// `IFileSystem::copyFile` for two "file" URIs.
void copyFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener);

}  // namespace kova::win32::detail
