#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/detail/Transfers.h>
#include <kova/storage/filesystem/win32/detail/DiskItem.h>
#include <kova/storage/paths/detail/URIPaths.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>

namespace kova::detail {

namespace {

using win32::detail::DiskItem;

void requireURIs(const IURI* source, const IURI* destination, bool ofFolders) {
    for (const IURI* uri : {source, destination}) {
        if (!uri || uri->isEmpty() || uri->hasTrailingSlash() != ofFolders) throw CInvalidArgError();
    }
}

bool differInPathAlone(const IURI* first, const IURI* second) {
    return first->isScheme(second->getScheme()) && first->getAuthority()->equalsIgnoreCase(second->getAuthority()) &&
           first->getQuery() == second->getQuery();
}

bool liesWithin(const IURI* item, const IURI* folder) {
    if (isOnDisk(item) && isOnDisk(folder)) return DiskItem(item).liesWithin(DiskItem(folder));
    return differInPathAlone(item, folder) && item->getPath()->startsWithIgnoreCase(folder->getPath());
}

}  // namespace

void requireFileURIs(const IURI* source, const IURI* destination) { requireURIs(source, destination, false); }

void requireFolderURIs(const IURI* source, const IURI* destination) { requireURIs(source, destination, true); }

String describeTransfer(const char* key, const char* defaultText, const IURI* source, const IURI* destination) {
    return fillIn(fillIn(localize(key, defaultText), "%SRC%", source->toString()), "%DEST%", destination->toString());
}

bool isSameItem(const IURI* first, const IURI* second) {
    if (isOnDisk(first) && isOnDisk(second)) return DiskItem(first).isSameAs(DiskItem(second));
    return differInPathAlone(first, second) && first->getPath()->equalsIgnoreCase(second->getPath());
}

bool areNested(const IURI* first, const IURI* second) { return liesWithin(first, second) || liesWithin(second, first); }

}  // namespace kova::detail
