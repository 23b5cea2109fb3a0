#pragma once

#include <kova/core/containers/IArray.h>
#include <kova/text/string/String.h>

#include <vector>

// The segments of a path and the parameters of a query. A separator at the very end starts no further one.
namespace kova::detail {

/// The segments after the path's leading slash, if it has one.
std::vector<String> splitSegments(const String& path);

std::vector<String> getParameterNames(const String& query);

/// The text after the first "name=", up to the next "&"; the null string if there is none.
String findParameterValue(const String& query, const String& name);

/// An array of UTF-16 copies, but for fields that UTF-16 cannot hold.
P<IArray> toUTF16Array(const std::vector<String>& fields);

}  // namespace kova::detail
