#pragma once

#include <kova/text/uri/IURI.h>

// What all copies and moves have in common.
namespace kova::detail {

/// Each throws CInvalidArgError unless both URIs are those of files, or of folders.
void requireFileURIs(const IURI* source, const IURI* destination);
void requireFolderURIs(const IURI* source, const IURI* destination);

/// The localized text for `key`, with the two URIs in place of "%SRC%" and "%DEST%".
String describeTransfer(const char* key, const char* defaultText, const IURI* source, const IURI* destination);

/// Whether both URIs may name one item. On a disk that is its identity. Other file systems are not asked, so their URIs
/// are compared as if they ignored case.
bool isSameItem(const IURI* first, const IURI* second);

/// Whether two folders are the same, or one lies inside the other. They need not exist.
bool areNested(const IURI* first, const IURI* second);

}  // namespace kova::detail
