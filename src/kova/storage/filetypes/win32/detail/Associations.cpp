#include <kova/storage/filetypes/win32/detail/Associations.h>
#include <kova/storage/icons/IIconFactory.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/text/uri/CURI.h>
#include <kova/win32/Association.h>
#include <kova/win32/ShellFileInfo.h>
#include <kova/win32/SystemLibrary.h>
#include <kova/win32/WideText.h>

namespace kova::win32::detail {

namespace {

std::optional<SHFILEINFOW> queryTypeInfo(const String& name, DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    return queryShellFileInfo(WideText(name), attributes,
                              SHGFI_USEFILEATTRIBUTES | SHGFI_TYPENAME | SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
}

int32_t queryPerceivedType(const String& extension) {
    using Function = HRESULT WINAPI(const wchar_t*, int32_t*, DWORD*, wchar_t**);
    const auto perceive = findFunction<Function>(GetModuleHandleW(L"shlwapi.dll"), "AssocGetPerceivedType");
    int32_t type;
    DWORD flags;
    const bool known = perceive && perceive(WideText(extension), &type, &flags, nullptr) == S_OK;
    return known ? type : PerceivedUnspecified;
}

P<CFileType> typeOf(const SHFILEINFOW& info, const String& extension) {
    P<CFileType> type = createFileType(info);
    type->addExtension(extension);
    return type;
}

/// `iconLocation` is a file's path, a comma and an index.
P<CFileType> typeOf(const String& description, const String& iconLocation, const String& extension) {
    if (description->isEmpty() || iconLocation->isEmpty()) return nullptr;
    P<CFileType> type = createFileType();
    type->addExtension(extension);
    type->setDescription(description);

    const P<IURI> file = windowsPathToURI(iconLocation);
    const CURI icon(L"winresicon", file->getPath(), file->getHost()->isEmpty() ? null : file->getHost());
    type->setIconURI(&icon);
    return type;
}

String stockIconLocation(int32_t index) { return getIconFactory()->getStockIconURI(index)->getPath(); }

}  // namespace

P<CFileType> describeRegisteredExtension(const String& extension) {
    P<CFileType> type = typeOf(queryTypeInfo(extension).value_or(SHFILEINFOW{}), extension);
    type->setPerceivedType(queryPerceivedType(extension));
    return type;
}

P<CFileType> describeExtension(const String& extension) {
    const String description = queryAssociation(ASSOCF_INIT_DEFAULTTOSTAR, ASSOCSTR_FRIENDLYDOCNAME, extension);
    if (description->isNull()) return nullptr;

    // The association of programs names no icon: each program brings its own.
    if (extension->equalsIgnoreCase(".exe")) return typeOf(description, stockIconLocation(StockIconProgram), extension);

    const String location =
        queryAssociation(ASSOCF_INIT_DEFAULTTOSTAR | ASSOCF_INIT_IGNOREUNKNOWN, ASSOCSTR_DEFAULTICON, extension);
    if (!location->isNull()) return typeOf(description, location.replace("\"", "").replace("'", ""), extension);

    const String lowerCase = extension.toLowerCase();
    const auto info = queryTypeInfo(lowerCase.startsWith("*") ? lowerCase : "*" + lowerCase);
    if (info && info->iIcon > 0) return typeOf(*info, extension);
    return typeOf(description, stockIconLocation(StockIconFile), extension);
}

P<CFileType> describeItem(const String& path, bool isFolder, const String& extension) {
    const auto info = queryTypeInfo(path, isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL);
    return info ? typeOf(*info, extension) : nullptr;
}

}  // namespace kova::win32::detail
