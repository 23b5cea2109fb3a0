#include <kova/core/containers/IConstArray.h>
#include <kova/core/errors/CException.h>
#include <kova/storage/filesystem/win32/detail/Ancestors.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>

namespace kova::win32::detail {

namespace {

P<IURI> folderURIOf(const CItemIDList& list) {
    try {
        return itemIDListToFileURI(list, true);
    } catch (const CException&) {
        return itemIDListToShellURI(list, true);
    }
}

}  // namespace

P<IConstEnum> listAncestors(const CItemIDList& item) {
    const P<IConstArray> ancestors = createConstArray();
    CItemIDList list;
    ancestors->add(itemIDListToShellURI(list, true).get());
    for (const SHITEMID* record = item.getFirstItem(); record; record = CItemIDList::getNextItem(record)) {
        list.appendItem(record);
        ancestors->add(folderURIOf(list).get());
    }
    return ancestors->getConstEnum();
}

}  // namespace kova::win32::detail
