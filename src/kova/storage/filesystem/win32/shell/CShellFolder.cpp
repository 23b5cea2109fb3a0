#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/storage/icons/win32/IconURIs.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/detail/URIPaths.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/text/format/Numbers.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/ShellFileInfo.h>
#include <kova/win32/WideText.h>

#include <iterator>

#include <shlwapi.h>

namespace kova::win32 {

namespace {

constexpr int32_t noIcon = -1;

void requireItemInformation(HRESULT result) {
    if (FAILED(result)) throw CError("Error obtaining shell folder item information.");
}

UINT iconState(bool open) { return open ? GIL_OPENICON : 0; }

}  // namespace

CShellFolder::CShellFolder(const CItemIDList& list) : list_(list) {
    HRESULT result = SHGetDesktopFolder(folder_.put());
    if (SUCCEEDED(result) && list_.getFirstItem()) {
        const ComPtr<IShellFolder> desktop = std::move(folder_);
        result = desktop->BindToObject(list_.get(), nullptr, IID_IShellFolder, folder_.putUntyped());
    }
    if (FAILED(result)) throw CError("Error binding to shell folder.");
}

ComPtr<IEnumIDList> CShellFolder::enumObjects(HWND window, uint32_t flags) const {
    ComPtr<IEnumIDList> items;
    if (FAILED(folder_->EnumObjects(window, flags, items.put()))) {
        throw CError("Error enumerating shell folder contents.");
    }
    return items;
}

uint32_t CShellFolder::getAttributesOf(const CItemIDList& child, uint32_t mask) const {
    const ITEMIDLIST* item = child.get();
    SFGAOF attributes = mask;
    requireItemInformation(folder_->GetAttributesOf(1, &item, &attributes));
    return attributes;
}

String CShellFolder::getDisplayNameOf(const CItemIDList& child, uint32_t flags) const {
    STRRET answer{};
    requireItemInformation(folder_->GetDisplayNameOf(child.get(), flags, &answer));
    TaskMemory<wchar_t> name;
    requireItemInformation(StrRetToStrW(&answer, child.get(), name.put()));
    return makeWCharString(name.get());
}

String CShellFolder::getTypeName(const CItemIDList& child) const {
    const auto info = queryShellFileInfo(absoluteListOf(child).get(), SHGFI_TYPENAME);
    return info ? makeWCharString(info->szTypeName) : null;
}

P<CItemIDList> CShellFolder::parseDisplayName(HWND window, const String& name) const {
    TaskMemory<ITEMIDLIST> list;
    const auto parse = [&](std::wstring text) {
        return folder_->ParseDisplayName(window, nullptr, text.data(), nullptr, list.put(), nullptr);
    };
    const std::wstring path = toWide(name);
    HRESULT result = parse(path);
    if (FAILED(result) && hasLongPathPrefix(path)) result = parse(stripLongPathPrefix(path));
    if (FAILED(result)) {
        throw CError(concat({"Error obtaining ITEMIDLIST from path or name:", name, " result:", intToString(result)}));
    }
    return CItemIDList::newInstance(list.get(), true);
}

int32_t CShellFolder::getIconIndex(const CItemIDList& child, bool open) const {
    ComPtr<IShellIcon> icons;
    if (FAILED(folder_->QueryInterface(IID_IShellIcon, icons.putUntyped()))) return noIcon;
    int index = noIcon;
    return icons->GetIconOf(child.get(), iconState(open), &index) == S_OK ? index : noIcon;
}

bool CShellFolder::getIconLocation(const CItemIDList& child, bool open, String& file, int32_t& index) const {
    const ITEMIDLIST* item = child.get();
    ComPtr<IExtractIconW> extractor;
    wchar_t path[2000] = {};
    UINT flags = 0;
    const bool found =
        SUCCEEDED(folder_->GetUIObjectOf(nullptr, 1, &item, IID_IExtractIconW, nullptr, extractor.putUntyped())) &&
        extractor->GetIconLocation(iconState(open), path, std::size(path), &index, &flags) == S_OK;
    file = found ? makeWCharString(path) : null;
    if (!found) index = noIcon;
    return found;
}

P<IURI> CShellFolder::getIcon(const CItemIDList& child, bool open) const {
    if (P<IURI> icon = getIconOfItemIDList(absoluteListOf(child), open)) return icon;
    int32_t index = getIconIndex(child, open);
    if (index != noIcon) return makeSystemIconURI(index);
    String file;
    return getIconLocation(child, open, file, index) ? makeIconFileURI(file, index) : nullptr;
}

P<IURI> CShellFolder::getIconOfItemIDList(const CItemIDList& list, bool open) {
    constexpr UINT overlays = SHGFI_ADDOVERLAYS | SHGFI_LINKOVERLAY;
    constexpr UINT attempts[] = {SHGFI_SYSICONINDEX | overlays, SHGFI_SYSICONINDEX, SHGFI_ICON | overlays};
    for (const UINT attempt : attempts) {
        const auto info = queryShellFileInfo(list.get(), attempt | SHGFI_SMALLICON | (open ? SHGFI_OPENICON : 0));
        if (!info) continue;
        if (info->hIcon) return makeHandleIconURI(info->hIcon);
        return info->iIcon != noIcon ? makeSystemIconURI(info->iIcon) : nullptr;
    }
    return nullptr;
}

CItemIDList CShellFolder::absoluteListOf(const CItemIDList& child) const {
    CItemIDList list = list_;
    list.append(child);
    return list;
}

P<CItemIDList> itemIDListOfPath(const String& path) {
    return CShellFolder(CItemIDList()).parseDisplayName(nullptr, path);
}

P<IURI> getShellIcon(const IURI* uri, bool open) {
    // Another scheme has the empty path, which the shell takes for the computer.
    if (!kova::detail::isOnDisk(requireNotNull(uri, "uri", "getShellIcon"))) throw CURITypeNotSupportedError(uri);
    P<CItemIDList> parent, child;
    itemIDListOfPath(uriToWindowsPath(uri))->split(parent, child);
    return parent ? CShellFolder(*parent).getIcon(*child, open) : CShellFolder::getIconOfItemIDList(*child, open);
}

}  // namespace kova::win32
