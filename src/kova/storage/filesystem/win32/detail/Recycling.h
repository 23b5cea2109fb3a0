#pragma once

#include <kova/storage/filesystem/win32/detail/DiskItem.h>
#include <kova/win32/Api.h>

#include <shellapi.h>

namespace kova::win32::detail {

/// Moves the item that `uri` names into the recycle bin; false if there is none. Throws CError if it stays, as one does
/// whose path, or that of anything in it, is too long for the shell.
bool shellDeleteUndoable(const DiskItem& item, const IURI* uri);

/// The list from which the shell recycles exactly this item, without the list's last terminator. Empty if there is
/// none: the shell would take the path for another item's, or delete for good what it cannot move. Before Vista it also
/// follows links, and deletes what they lead to when the bin is emptied.
std::wstring toRecycleList(const DiskItem& item, bool shellFollowsLinks);

/// No window of any kind, and "page_files" does not go with "page.htm".
inline constexpr FILEOP_FLAGS recycleFlags =
    FOF_ALLOWUNDO | FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_NO_CONNECTED_ELEMENTS;

/// The shell's verdict as one code, which is 0 only if it did all that was asked.
int toShellError(int result, bool aborted);

}  // namespace kova::win32::detail
