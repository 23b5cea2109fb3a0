#pragma once

#include <kova/text/uri/IURI.h>

// What all code asks of a URI before it gives the path to Windows.
namespace kova::detail {

/// Whether the URI stands for a Windows path: it is a "file" URI, or has no scheme.
inline bool isOnDisk(const IURI* uri) { return !uri->hasScheme() || uri->isScheme(L"file"); }

/// "/C:/a" becomes "C:/a"; a path without that slash stays as it is.
inline String withoutLeadingSlash(const String& path) { return path.startsWith("/") ? path.substring(1) : path; }

}  // namespace kova::detail
