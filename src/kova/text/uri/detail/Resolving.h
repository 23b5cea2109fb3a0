#pragma once

#include <kova/text/uri/detail/URIComponents.h>

// How one URI stands to another. The contracts are those of IURI.
namespace kova::detail {

/// `uri` must be relative.
void resolveAgainst(URIComponents& uri, const IURI& base);

/// `uri` must be absolute. `isFolder` has the relative path end with a slash.
void makeRelativeTo(URIComponents& uri, const IURI& base, bool isFolder);

bool isWithin(const IURI& uri, const IURI& other);

}  // namespace kova::detail
