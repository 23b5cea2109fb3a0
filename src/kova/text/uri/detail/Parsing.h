#pragma once

#include <kova/text/uri/detail/URIComponents.h>

namespace kova::detail {

/// Fills empty components from a URI's text. Throws CParseError for a bad port.
void parse(URIComponents& uri, const String& text);

/// The number of a port text; -1 for the null string. Throws CParseError unless it is decimal and fits.
int32_t parsePort(const String& portText);

/// Derives the raw name, file name, extension and directory from the raw path.
void splitPath(URIComponents& uri);

/// Derives every decoded form from its raw one.
void decodeComponents(URIComponents& uri);

}  // namespace kova::detail
