#pragma once

#include <kova/storage/filesystem/win32/shell/CItemIDList.h>
#include <kova/text/uri/IURI.h>

// A "shellid" URI carries an item ID list byte for byte, with each record's data as one hexadecimal segment:
// "shellid:/1f50/2f433a". So it can name an item that has no path. The desktop is "shellid:/".
namespace kova::win32 {

/// The URI of a list, with a trailing slash for a folder.
P<IURI> itemIDListToShellURI(const CItemIDList& list, bool isFolder);

/// The list that a URI names: the null list for the desktop. A segment's odd last character is ignored.
/// Throws CURITypeNotSupportedError for another scheme, CURIFormatError for a path that does not start with "/" or has
/// a segment too long for a record, and CParseError for a character that is no hexadecimal digit.
P<CItemIDList> shellURIToItemIDList(const IURI* uri);

}  // namespace kova::win32
