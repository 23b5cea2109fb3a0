#pragma once

#include <kova/storage/filesystem/IFileSystemManager.h>

// The manager's moves: a copy, and then the deletion of the source. They lock only through the operations that they
// call. IFileSystemManager has the contracts.
namespace kova::detail {

void moveFile(IFileSystemManager& manager, const IURI* source, const IURI* destination, bool overwrite,
              IFileCopyListener* listener);

bool moveFolder(IFileSystemManager& manager, const IURI* source, const IURI* destination, bool overwrite);

}  // namespace kova::detail
