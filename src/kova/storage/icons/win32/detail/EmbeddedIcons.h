#pragma once

#include <kova/text/string/String.h>
#include <kova/win32/UniqueHandle.h>

#include <cstdint>

// The path of an "embeddedresourceicon" URI, whose form and errors `IIconFactory` describes.
namespace kova::win32::detail {

String encodeEmbeddedIcon(const void* pixels, int32_t stride, int32_t rows);

/// None if the image has no pixel, or Windows refuses it.
IconHandle decodeEmbeddedIcon(const String& text);

}  // namespace kova::win32::detail
