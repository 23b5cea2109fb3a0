#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>

namespace kova::win32 {

String itemIDListToPath(const CItemIDList& list, bool isFolder) {
    wchar_t path[2 * MAX_PATH] = {};
    if (!SHGetPathFromIDListW(list.get(), path)) throw CError("The ITEMIDLIST does not refer to a path.");
    return makeWCharString(isFolder ? withTrailingSeparator(path) : path);
}

P<IURI> itemIDListToFileURI(const CItemIDList& list, bool isFolder) {
    return windowsPathToURI(itemIDListToPath(list, isFolder));
}

P<CItemIDList> itemIDListOfURI(const IURI* uri) {
    const bool isFile = requireNotNull(uri, "uri", "itemIDListOfURI")->isScheme(L"file");
    return isFile ? itemIDListOfPath(uriToWindowsPath(uri)) : shellURIToItemIDList(uri);
}

P<CItemIDList> getSpecialFolderItemIDList(int32_t csidl) {
    TaskMemory<ITEMIDLIST> list;
    if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, list.put())) || !list) return nullptr;
    return CItemIDList::newInstance(list.get(), true);
}

P<IURI> specialFolderToShellURI(int32_t csidl) {
    const P<CItemIDList> list = getSpecialFolderItemIDList(csidl);
    return list ? itemIDListToShellURI(*list, true) : nullptr;
}

}  // namespace kova::win32
