#pragma once

#include <kova/text/uri/detail/URIComponents.h>

namespace kova::detail {

/// The parts of a URI as plain texts, without escapes. Null strings are absent.
struct PlainParts {
    const String &scheme, &path, &host, &portText, &userInfo, &query, &fragment;
};

/// Fills empty components from plain parts. Throws CParseError for a bad port.
void compose(URIComponents& uri, const PlainParts& parts);

/// The raw authority, path, query and fragment, with their separators.
String composeSchemeSpecificPart(const URIComponents& uri);

/// Derives what depends on the raw authority, path, query and fragment, after one of them has changed.
void deriveComponents(URIComponents& uri);

}  // namespace kova::detail
