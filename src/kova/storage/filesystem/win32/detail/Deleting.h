#pragma once

#include <kova/text/uri/IURI.h>

// The deletes of `IFileSystem`, for "file" URIs and those without a scheme.
namespace kova::win32::detail {

bool deleteFile(const IURI* uri, bool undoable);
bool deleteFolder(const IURI* uri, bool undoable);

/// Of a junction or a link to a folder it deletes the link, and nothing of what that leads to.
bool deleteFolderTree(const IURI* uri, bool undoable);

}  // namespace kova::win32::detail
