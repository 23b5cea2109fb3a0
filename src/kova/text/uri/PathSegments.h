#pragma once

#include <kova/core/containers/IArray.h>
#include <kova/text/uri/IURI.h>

// The arithmetic of URI paths, whose segments lie between slashes.
namespace kova {

/// The first occurrence of `segment` at or after `from` that is a whole segment, or none.
StringPosition findPathSegment(const String& text, StringPosition from, const wchar_t* segment);

/// Removes each ".", and each ".." together with the segment before it, in linear time. A ".." that has nothing before
/// it to remove stays: "/a/../../b" becomes "/../b". A path with nothing to remove stays the same object.
void removeDotSegments(String& path);

/// `basePath` with `referencePath` in place of its last segment, and without dot segments. If `basePath` is the null
/// string, `referencePath` itself.
String mergePaths(const String& basePath, const String& referencePath);

/// The segments of the raw path, in UTF-16 where that holds them. A slash at either end adds none.
P<IArray> getURIPathSegments(const IURI& uri);

}  // namespace kova
