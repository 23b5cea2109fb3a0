#include <kova/core/errors/CException.h>
#include <kova/storage/filesystem/win32/objects/CShellFolderCursor.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>

namespace kova::win32 {

CShellFolderCursor::CShellFolderCursor(const IURI* folder)
    : folder_(CShellFolder::newInstance(*itemIDListOfURI(folder))) {
    try {
        items_ = folder_->enumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS | SHCONTF_INCLUDEHIDDEN);
    } catch (const CException&) {
        // As with a drive that holds no disc, there is nothing to show.
    }
}

bool CShellFolderCursor::next() {
    for (ITEMIDLIST* item; items_ && items_->Next(1, &item, nullptr) == S_OK;) {
        try {
            if (init(folder_.get(), CItemIDList(item, false))) return true;
        } catch (const CError&) {
            // One item that cannot be read does not hide the others.
        }
    }
    items_.reset();
    clear();
    return false;
}

P<IFileObjectCursor> CShellFolderCursor::openCursor() const { return newInstance(getURI().get()); }

}  // namespace kova::win32
