#pragma once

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

}  // namespace kova::win32::detail
