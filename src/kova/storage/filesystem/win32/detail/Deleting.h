#pragma once

#include <kova/storage/filesystem/win32/detail/DiskItem.h>

namespace kova::win32::detail {

/// The deletes of `IFileSystem`, for "file" URIs and those without a scheme.
bool deleteFile(const IURI* uri, bool undoable);
bool deleteFolder(const IURI* uri, bool undoable);

/// Of a junction or a link to a folder it deletes the link, and nothing of what that leads to.
bool deleteFolderTree(const IURI* uri, bool undoable);

/// Deletes a file or a tree for good, whichever is there. Throws CError if it stays.
void deleteItem(const DiskItem& item);

}  // namespace kova::win32::detail
