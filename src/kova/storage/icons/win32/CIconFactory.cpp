#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/storage/icons/win32/CIcon.h>
#include <kova/storage/icons/win32/CIconFactory.h>
#include <kova/storage/icons/win32/IconLoading.h>
#include <kova/storage/icons/win32/detail/EmbeddedIcons.h>
#include <kova/storage/icons/win32/detail/StockIcons.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/system/win32/Release.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/format/Numbers.h>
#include <kova/text/string/Messages.h>
#include <kova/text/uri/CURI.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/WideText.h>

#include <shellapi.h>

namespace kova::win32 {

namespace {

HIMAGELIST querySystemImageList() {
    // The list comes with the answer about any file, and the program is one that surely exists.
    const String program = fillText([](wchar_t* path, DWORD size) { return GetModuleFileNameW(nullptr, path, size); });
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoW(WideText(program), 0, &info, sizeof info, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
}

IconHandle loadSmallIcon(const IURI* uri) {
    return loadIconFromURI(uri, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED);
}

IconHandle loadSmallResource(const wchar_t* path, WORD id) {
    const ModuleHandle module(LoadLibraryExW(path, nullptr, LOAD_LIBRARY_AS_DATAFILE));
    if (!module) return {};
    return IconHandle(static_cast<HICON>(LoadImageW(module.get(), MAKEINTRESOURCEW(id), IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0)));
}

/// `index` counts the icons of the file or, negated, is a resource id.
IconHandle extractSmallIcon(const CURI& file, int32_t index) {
    const WideText path(uriToWindowsPath(&file));
    IconHandle icon;
    ExtractIconExW(path, index, nullptr, icon.put(), 1);
    // The call may take -1 for a request to count the icons, and then extracts none.
    if (!icon && index == -1) return loadSmallResource(path, 1);
    return icon;
}

IconHandle loadFileIcon(const IURI* uri) {
    const CURI file(L"file", uri->getPath(), uri->getHost(), uri->getPortText(), uri->getUserInfo());
    const String index = uri->getFragment();
    return index->isEmpty() || index == "-1" ? loadSmallIcon(&file) : extractSmallIcon(file, parseInt32(index));
}

int32_t parseIndexOrFirst(const String& text) {
    try {
        return parseInt32(text);
    } catch (const CParseError&) {
        return 0;
    }
}

IconHandle loadResourceIcon(const IURI* uri) {
    const String location = uri->getPath();
    const StringPosition comma = location->find(',');
    const CURI module(L"file", location.substring(StringPosition::start, comma), uri->getHost(), uri->getPortText(),
                      uri->getUserInfo());
    const int32_t index = comma.isNone() ? 0 : parseIndexOrFirst(location.substring(location->advance(comma, 1)));

    IconHandle icon = extractSmallIcon(module, index);
    if (!icon) {
        throw CError(
            concat({"CIconFactory::loadIcon: ResourceIcon with URI: ", uri->toString(), " could not be loaded"}));
    }
    return icon;
}

/// The Base64 text of an embedded icon. One that begins with two slashes reads back as an authority and a path.
String embeddedText(const IURI* uri) {
    return uri->hasAuthority() ? "//" + uri->getAuthority() + uri->getPath() : uri->getPath();
}

}  // namespace

CIconFactory::CIconFactory() : imageList_(querySystemImageList()), isVistaOrLater_(isVersionAtLeast(6, 0)) {}

P<IIcon> CIconFactory::loadIcon(const IURI* uri) const {
    IconHandle handle = loadHandle(requireNotNull(uri, "uri", "CIconFactory::loadIcon"));
    if (!handle) {
        const String text = localize("kova.gui.win32.CIconFactory.loadIcon", L"Error loading icon '%URI%'.");
        throw CError(fillIn(text, "%URI%", uri->toString()));
    }
    return createIcon(handle.release(), true);
}

P<IURI> CIconFactory::getStockIconURI(int32_t index) const {
    return CURI::create(detail::stockIconText(index, isVistaOrLater_));
}

P<IURI> CIconFactory::makeEmbeddedIconURI(const void* pixels, int32_t stride, int32_t rows) const {
    return CURI::newInstance(L"embeddedresourceicon", detail::encodeEmbeddedIcon(pixels, stride, rows));
}

IconHandle CIconFactory::loadHandle(const IURI* uri) const {
    if (uri->isScheme(L"winsysicon")) {
        return IconHandle(ImageList_GetIcon(imageList_, parseInt32(uri->getSchemeSpecificPart()), ILD_TRANSPARENT));
    }
    if (uri->isScheme(L"iconfile")) return loadFileIcon(uri);
    if (uri->isScheme(L"winresicon")) return loadResourceIcon(uri);
    if (uri->isScheme(L"embeddedresourceicon")) return detail::decodeEmbeddedIcon(embeddedText(uri));
    return loadSmallIcon(uri);
}

}  // namespace kova::win32

namespace kova {

P<IIconFactory> createIconFactory() { return win32::CIconFactory::newInstance(); }

const P<IIconFactory>& getIconFactory() { return getService<createIconFactory>(); }

}  // namespace kova
