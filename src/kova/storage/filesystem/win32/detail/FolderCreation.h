#pragma once

#include <kova/text/uri/IURI.h>

namespace kova::win32::detail {

/// `IFileSystem::createFolder`. The root of a drive that exists gives true, unless `failIfExists`.
bool createFolder(const IURI* uri, bool failIfExists);

}  // namespace kova::win32::detail
