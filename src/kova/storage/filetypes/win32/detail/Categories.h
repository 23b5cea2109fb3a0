#pragma once

#include <kova/storage/filetypes/win32/CFileType.h>

#include <vector>

namespace kova::win32::detail {

/// The categories that gather the extensions of `types` by perceived type, without those that would be empty.
std::vector<P<CFileType>> makeCategories(const std::vector<P<CFileType>>& types);

}  // namespace kova::win32::detail
