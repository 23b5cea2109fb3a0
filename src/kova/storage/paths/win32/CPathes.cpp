#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/storage/paths/detail/URIPaths.h>
#include <kova/storage/paths/win32/CPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/storage/paths/win32/detail/Environment.h>
#include <kova/system/win32/Release.h>
#include <kova/text/string/Messages.h>
#include <kova/text/string/StringCursor.h>
#include <kova/text/uri/CURI.h>
#include <kova/text/uri/Escaping.h>
#include <kova/win32/UniqueHandle.h>
#include <kova/win32/WideText.h>

#include <algorithm>

namespace kova::win32 {

namespace {

using kova::detail::isOnDisk;
using kova::detail::withoutLeadingSlash;

/// The text with backslashes for its slashes. Throws where Windows would get less than all of it: that is another file.
std::wstring toWindowsForm(const String& text) {
    const String wide = toUTF16(text);
    std::wstring path = toWide(wide);
    if (wide->getLength() != text->getLength() || path.find(L'\0') != path.npos) {
        throw CError(concat({"Error: the path holds a character that Windows cannot take (path='", text, "')."}));
    }
    std::ranges::replace(path, L'/', L'\\');
    return path;
}

String withSlashes(std::wstring path) {
    std::ranges::replace(path, L'\\', L'/');
    return makeWCharString(path);
}

std::wstring fromURIPath(const String& uriPath) { return toWindowsForm(withoutLeadingSlash(uriPath)); }

/// The path of a URI that names no server.
std::wstring localPathOf(const IURI& uri) {
    std::wstring path = fromURIPath(uri.getPath());
    if (isDrivePath(path) || !uri.hasScheme()) return path;

    // To a URI the drive is a segment like any other, so only the raw path of "file:///C:/../x" still has it.
    const std::wstring written = fromURIPath(percentDecode(uri.getRawPath()));
    return isDrivePath(written) ? resolveParentSegments(written) : path;
}

/// Whether a URI made of `plain`, which is `given` without its prefix and its "..", leads back to the same file.
bool hasURI(const std::wstring& given, const std::wstring& plain) {
    // A volume's GUID, or a server without a name.
    if (hasLongPathPrefix(plain) || plain.starts_with(LR"(\\\)")) return false;
    // ".\a:b" is not on drive A, and a URI would take the first ".." of "C:..\.." for part of the drive's name.
    if (isDrivePath(plain) != isDrivePath(stripLongPathPrefix(given))) return false;
    if (isDrivePath(plain) && (plain.substr(2) + L'\\').starts_with(LR"(..\..\)")) return false;
    // Only a long path gets its prefix back. Without it, Windows reads "name." as "name", and "nul" as the device.
    if (!hasLongPathPrefix(given) || hasLongPathPrefix(prefixIfLong(plain))) return true;
    const std::wstring simple = simplifyPath(plain);
    return toFullPath(simple) == simple;
}

/// The server of a URI with a host. A WebDAV server is named with an "@", as in \\server@SSL\dav, so in the text of its
/// URI the part before the "@" reads back as user info. User info with a colon is a login, which no server's name
/// holds.
String serverOf(const IURI& uri) {
    const String rawUserInfo = uri.getRawUserInfo();
    const bool isPartOfName = !rawUserInfo->isNull() && rawUserInfo->find(':').isNone();
    return isPartOfName ? concat({uri.getUserInfo(), "@", uri.getHost()}) : uri.getHost();
}

P<IURI> networkPathToURI(const std::wstring& path) {
    const size_t hostEnd = path.find(L'\\', 2);
    return CURI::newInstance(L"file", hostEnd == path.npos ? null : withSlashes(path.substr(hostEnd)),
                             makeWCharString(path.substr(2, hostEnd - 2)));
}

}  // namespace

String CPathes::uriToWindowsPath(const IURI* uri, bool passOtherSchemes) const {
    requireNotNull(uri, "uri", "CPathes::uriToWindowsPath");
    if (uri->isEmpty()) return String::empty();
    if (!isOnDisk(uri)) return passOtherSchemes ? uri->toString() : String::empty();

    const String path = uri->getPath(), host = uri->getHost();
    if (host->isEmpty()) return path->isNull() ? null : makeWCharString(prefixIfLong(localPathOf(*uri)));
    return makeWCharString(prefixIfLong(LR"(\\)" + toWindowsForm(serverOf(*uri)) + L'\\' + fromURIPath(path)));
}

P<IURI> CPathes::windowsPathToURI(const String& path) const {
    if (path->isNull()) return relativePathToURI(path);
    const std::wstring given = toWindowsForm(path), plain = resolveParentSegments(stripLongPathPrefix(given));
    if (!hasURI(given, plain)) throwPathWithoutURI(path);

    if (isNetworkPath(plain)) return networkPathToURI(plain);
    if (isDrivePath(plain)) return CURI::newInstance(L"file", withSlashes(L'\\' + plain), String::empty());
    return relativePathToURI(withSlashes(plain));
}

bool CPathes::exists(const IURI* uri) const {
    const String path = uriToWindowsPath(uri, false);
    if (path->isEmpty()) return false;
    const DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | (isNT() ? FILE_SHARE_DELETE : 0);
    const FileHandle file(
        CreateFileW(WideText(path), 0, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    return static_cast<bool>(file);
}

bool CPathes::isValidFileName(const String& name, String& invalidCharacters) const {
    constexpr std::u32string_view forbidden = UR"("*/:<>?\|)";
    std::string found;
    StringCursor cursor(name);
    for (CodePoint c; cursor.read(c);) {
        if (forbidden.find(c) == forbidden.npos) continue;
        if (!found.empty() || !invalidCharacters->isEmpty()) found += ", ";
        found += static_cast<char>(c);
    }
    if (!found.empty()) invalidCharacters += found.c_str();
    return found.empty();
}

String CPathes::expandEnvironmentStrings(const String& text) const {
    return makeWCharString(detail::expandVariables(WideText(text).get()));
}

String CPathes::unexpandEnvironmentStrings(const String& text) const {
    return makeWCharString(detail::unexpandVariables(WideText(text).get()));
}

P<IURI> relativePathToURI(const String& path) { return CURI::newInstance(null, path); }

void throwPathWithoutURI(const String& path) {
    throw CError(concat({"Error: no URI can name this Windows path (path='", path, "')."}));
}

}  // namespace kova::win32

namespace kova {

P<IPathes> createPathes() { return win32::CPathes::newInstance(); }

const P<IPathes>& getPathes() { return getService<createPathes>(); }

}  // namespace kova
