#pragma once

#include <kova/text/uri/detail/URIComponents.h>

namespace kova::detail {

/// The components of a URI with these plain parts, of which null strings are absent. Throws CParseError for a bad port.
URIComponents compose(const String& scheme, const String& path, const String& host, const String& portText,
                      const String& userInfo, const String& query, const String& fragment);

/// As `decodeComponents`, where the scheme-specific part is still to be put together.
URIComponents assemble(RawComponents&& raw);

/// The raw authority, path, query and fragment, with their separators.
String composeSchemeSpecificPart(const URIComponents& uri);

}  // namespace kova::detail
