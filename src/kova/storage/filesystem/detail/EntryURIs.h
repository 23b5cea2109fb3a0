#pragma once

#include <kova/text/uri/CURI.h>

// The URIs of what lies in a folder, whose own URI may lack its trailing slash.
namespace kova::detail {

/// The URI against which a name resolves to an entry of `folder`. Resolving works on the raw path, which leads
/// elsewhere if it lacks its trailing slash or hides a dot segment; otherwise the caller's spelling is kept.
CURI baseOfEntries(const IURI& folder);

/// The URI of what a relative path names in `folder`. The path is plain text, without escapes.
P<IURI> resolveInFolder(const IURI* folder, const String& path);

/// Whether `name` can only name an entry of `folder`, and no other place.
bool isEntryName(const IURI* folder, const String& name);

}  // namespace kova::detail
