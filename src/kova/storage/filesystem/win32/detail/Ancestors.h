#pragma once

#include <kova/core/containers/IEnum.h>
#include <kova/storage/filesystem/win32/shell/CItemIDList.h>

namespace kova::win32::detail {

/// The URIs from the desktop down to the item of an absolute list, all as folders. Below the desktop, each is a "file"
/// URI where there is a path.
P<IConstEnum> listAncestors(const CItemIDList& item);

}  // namespace kova::win32::detail
