#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>
#include <kova/storage/filesystem/win32/shell/detail/Records.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/system/win32/detail/ShellItems.h>
#include <kova/win32/WideText.h>

#include <memory>
#include <optional>

#include <shlobj.h>

namespace kova::win32::detail {

namespace {

struct FreeShellMemory {
    const IWin32System& system;

    void operator()(ITEMIDLIST* list) const { system.freeShellMemory(list); }
};

using ShellList = std::unique_ptr<ITEMIDLIST, FreeShellMemory>;

ShellList own(const IWin32System& system, ITEMIDLIST* list) { return {list, FreeShellMemory{system}}; }

template <class I>
ComPtr<I> ownAs(void* object) {
    return ComPtr<I>(static_cast<I*>(object));
}

ShellList allocateList(const IWin32System& system, Records records) {
    void* const block = system.allocShellMemory(static_cast<uint32_t>(records.size() + sizeFieldBytes));
    return own(system, block ? writeList(block, records) : nullptr);
}

/// The null string for an item outside the file system.
String queryPath(const ITEMIDLIST* list) {
    wchar_t path[MAX_PATH] = {};
    return SHGetPathFromIDListW(list, path) ? makeWCharString(path) : null;
}

/// What kind of item the shell takes a path for; none if it does not know the path, or tells nothing of it.
std::optional<SHDESCRIPTIONID> queryDescription(const String& path) {
    TaskMemory<ITEMIDLIST> list;
    if (FAILED(SHParseDisplayName(WideText(path), nullptr, list.put(), 0, nullptr))) return {};
    ComPtr<IShellFolder> parent;
    const ITEMIDLIST* item = nullptr;
    if (FAILED(SHBindToParent(list.get(), IID_IShellFolder, parent.putUntyped(), &item))) return {};

    SHDESCRIPTIONID description{};
    if (FAILED(SHGetDataFromIDListW(parent.get(), item, SHGDFIL_DESCRIPTIONID, &description, sizeof description))) {
        return {};
    }
    return description;
}

}  // namespace

ITEMIDLIST* splitItemIDList(const IWin32System& system, const ITEMIDLIST* list, ITEMIDLIST** last) {
    const SplitRecords halves = splitRecords(recordsOf(requireNotNull(list, "list", "CSystem::splitItemIDList")));
    ShellList parent = allocateList(system, halves.parent);
    if (last) *last = parent ? allocateList(system, halves.last).release() : nullptr;
    return !last || *last ? parent.release() : nullptr;
}

void* bindParentFolder(const IWin32System& system, const ITEMIDLIST* list, const IID& iid, ITEMIDLIST** last) {
    if (last) *last = nullptr;
    ITEMIDLIST* lastItem = nullptr;
    const ShellList parent = own(system, system.splitItemIDList(list, last ? &lastItem : nullptr));
    ShellList item = own(system, lastItem);

    void* const folder = parent ? system.getShellFolder(parent.get(), iid) : nullptr;
    if (folder && last) *last = item.release();
    return folder;
}

void* getShellFolder(const IWin32System& system, const ITEMIDLIST* list, const IID& iid) {
    const bool isDesktop = recordsOf(requireNotNull(list, "list", "CSystem::getShellFolder")).empty();
    const ComPtr<IShellFolder> desktop(system.getDesktopShellFolder());
    if (!desktop) return nullptr;

    void* folder = nullptr;
    const HRESULT result =
        isDesktop ? desktop->QueryInterface(iid, &folder) : desktop->BindToObject(list, nullptr, iid, &folder);
    return result == S_OK ? folder : nullptr;
}

void* getUIObject(const IWin32System& system, const ITEMIDLIST* list, const IID& iid, HWND window) {
    ITEMIDLIST* last = nullptr;
    const auto folder = ownAs<IShellFolder>(system.bindParentFolder(list, IID_IShellFolder, &last));
    const ShellList item = own(system, last);
    if (!folder) return nullptr;

    const ITEMIDLIST* items[] = {item.get()};
    void* object = nullptr;
    return folder->GetUIObjectOf(window, 1, items, iid, nullptr, &object) == S_OK ? object : nullptr;
}

ITEMIDLIST* resolveShellLink(const IWin32System& system, const ITEMIDLIST* list, bool fallBack) {
    const auto link = ownAs<IShellLinkW>(system.getUIObject(list, IID_IShellLinkW));
    ITEMIDLIST* target = nullptr;
    if (link && link->GetIDList(&target) == S_OK && target) return target;
    return fallBack ? system.cloneItemIDList(list) : nullptr;
}

IShellFolder* getDesktopShellFolder() {
    IShellFolder* desktop = nullptr;
    return SHGetDesktopFolder(&desktop) == S_OK ? desktop : nullptr;
}

String getItemIDListPath(const IWin32System& system, const ITEMIDLIST* list, bool resolveLinks) {
    requireNotNull(list, "list", "CSystem::getItemIDListPath");
    if (resolveLinks) {
        const ShellList target = own(system, system.resolveShellLink(list, true));
        return target ? getItemIDListPath(system, target.get(), false) : null;
    }
    const String path = queryPath(list);
    if (path->isEmpty()) return null;
    return ownAs<IShellFolder>(system.getShellFolder(list, IID_IShellFolder)) ? asFolderPath(path) : path;
}

ITEMIDLIST* cloneItemIDList(const IWin32System& system, const ITEMIDLIST* list) {
    return allocateList(system, recordsOf(requireNotNull(list, "list", "CSystem::cloneItemIDList"))).release();
}

P<IURI> getSpecialFolderPath(const IWin32System& system, int32_t csidl) {
    const P<CItemIDList> list = getSpecialFolderItemIDList(csidl);
    if (!list) return nullptr;
    const String path = queryPath(list->get());
    if (path->isNull()) return itemIDListToShellURI(*list, true);
    return path->isEmpty() ? nullptr : system.pathToURI(asFolderPath(path));
}

bool isRecycleBin(const String& path) { return describesRecycleBin(queryDescription(path)); }

bool describesRecycleBin(const std::optional<SHDESCRIPTIONID>& description) {
    return description && description->clsid == CLSID_RecycleBin;
}

}  // namespace kova::win32::detail
