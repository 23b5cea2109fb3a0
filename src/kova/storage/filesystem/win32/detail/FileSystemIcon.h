#pragma once

#include <kova/text/uri/IURI.h>

namespace kova::win32::detail {

/// A new URI that holds the picture of a drive, 16 pixels square.
P<IURI> makeFileSystemIconURI();

}  // namespace kova::win32::detail
