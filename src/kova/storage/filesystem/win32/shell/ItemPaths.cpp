#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>
#include <kova/storage/paths/win32/CPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/system/ISystem.h>
#include <kova/win32/WideText.h>

namespace kova::win32 {

String itemIDListToPath(const CItemIDList& list, bool isFolder) {
    wchar_t path[2 * MAX_PATH] = {};
    if (!SHGetPathFromIDListW(list.get(), path)) throw CError("The ITEMIDLIST does not refer to a path.");
    return makeWCharString(isFolder ? withTrailingSeparator(path) : path);
}

P<IURI> itemIDListToFileURI(const CItemIDList& list, bool isFolder) {
    const String path = itemIDListToPath(list, isFolder);
    if (!isPlainPath(WideText(path).view())) throwPathWithoutURI(path);
    return pathToURI(path);
}

P<CItemIDList> itemIDListOfURI(const IURI* uri) {
    const bool isFile = requireNotNull(uri, "uri", "itemIDListOfURI")->isScheme(L"file");
    return isFile ? itemIDListOfPath(uriToPath(uri)) : shellURIToItemIDList(uri);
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
