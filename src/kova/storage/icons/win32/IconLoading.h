#pragma once

#include <kova/text/uri/IURI.h>
#include <kova/win32/UniqueHandle.h>

#include <cstdint>

namespace kova::win32 {

/// The icon of a "winModRes" URI, a "winHandle" URI or an icon file's URI; none if there is no such icon.
/// The size and the LR `flags` are those of LoadImageW, and do not apply to a handle. The icon is always the caller's
/// own: of a handle or a shared icon it is a copy. Throws CParseError for a module or handle that is no decimal number.
IconHandle loadIconFromURI(const IURI* uri, int32_t width, int32_t height, uint32_t flags = 0);

}  // namespace kova::win32
