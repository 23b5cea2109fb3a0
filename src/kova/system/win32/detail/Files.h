#pragma once

#include <kova/storage/filesystem/win32/detail/Replacement.h>
#include <kova/storage/streams/IFileCopyListener.h>
#include <kova/text/uri/IURI.h>

#include <cstdint>

// What the system does by itself with "file" URIs. ISystem has the contracts.
namespace kova::win32::detail {

bool folderExists(const IURI* uri);
uint64_t getFileSize(const IURI* uri);
void moveFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener);
void moveFolder(const IURI* source, const IURI* destination, bool overwrite);

[[noreturn]] void throwFolderNotMoved(const IURI* source, const IURI* destination);

/// Ends a rename that Windows reports as done, and deletes what it `replaced` for good. Between two volumes Windows
/// copies a file, and succeeds even if it then cannot delete the source: then the copy goes again, what it replaced
/// comes back, and the result is false.
bool concludeRename(const IURI* source, const IURI* destination, Replacement& replaced);

}  // namespace kova::win32::detail
