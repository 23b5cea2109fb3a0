#pragma once

#include <kova/text/string/String.h>

#include <string>
#include <string_view>

// The syntax of Windows paths, whose separator is the backslash. Nothing here looks at a disk. Paths are UTF-16 units,
// because a file's name need not be valid text.
namespace kova::win32 {

/// Whether the path starts with two backslashes.
bool isNetworkPath(std::wstring_view path);

/// Whether the path's second character is ":".
bool isDrivePath(std::wstring_view path);

/// The length of "\\server\share\", "C:\", "C:" or "\" at the start of a path.
size_t rootLength(std::wstring_view path);

/// Whether the path starts with "\\?\", which lifts the limit of MAX_PATH and makes Windows take it literally.
bool hasLongPathPrefix(std::wstring_view path);

/// A drive path with "\\?\" before it, or a network path with "\\?\UNC\". Any other path, or one that has the prefix,
/// is returned as it is.
std::wstring addLongPathPrefix(std::wstring_view path);

/// The reverse. A path that means nothing without its prefix, such as one with a volume's GUID, keeps it.
std::wstring stripLongPathPrefix(std::wstring_view path);

/// The path of a folder, to which a name can be appended: with a backslash at its end, unless it has that or a slash.
std::wstring withTrailingSeparator(std::wstring_view path);
/// The same for a `String`.
String asFolderPath(const String& path);

/// Whether a search would take the path for a pattern, which no file's name can be. Besides "*" and "?", Windows has
/// the wildcards "<", ">" and the double quote.
bool hasWildcard(std::wstring_view path);

/// The path as Windows can take it: with the prefix if it has 240 units or more. Throws CError if it can have none.
std::wstring prefixIfLong(std::wstring_view path);

/// The full path that Windows makes of one without the long-path prefix; empty if it makes none.
std::wstring toFullPath(const std::wstring& path);

/// Whether a name, or each of several between backslashes, means itself in a path without the long-path prefix. There
/// Windows reads "name." and "name " as "name", "name:x" as a stream of that file, and "nul" as the device.
bool arePlainNames(std::wstring_view names);

/// The same for the names that follow a path's root.
inline bool isPlainPath(std::wstring_view path) { return arePlainNames(path.substr(rootLength(path))); }

/// A weaker test of one name: whether it leads to an entry of its folder, if perhaps a differently spelled one. "name."
/// passes. A stream, a device, and a name of dots and blanks alone, which is the folder or its parent, do not.
bool staysInFolder(const String& name);

/// The path without "." and without the ".." segments that can be resolved, read as Windows reads it: several
/// separators count as one, and nothing lies above a drive's root or a share.
std::wstring simplifyPath(std::wstring_view path);

/// The path simplified if it holds ".." or starts with ".\", which a URI would read differently, and else as it is.
std::wstring resolveParentSegments(std::wstring_view path);

}  // namespace kova::win32
