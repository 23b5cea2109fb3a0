#pragma once

#include <kova/text/uri/detail/URIComponents.h>

namespace kova::detail {

/// The components of a URI's text. Throws CParseError for a bad port.
URIComponents parse(const String& text);

/// The number of a port text; -1 for the null string. Throws CParseError unless it is decimal and fits.
int32_t parsePort(const String& portText);

}  // namespace kova::detail
