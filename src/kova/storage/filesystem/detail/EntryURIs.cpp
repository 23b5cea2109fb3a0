#include <kova/storage/filesystem/detail/EntryURIs.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/detail/URIPaths.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/text/uri/Escaping.h>
#include <kova/text/uri/PathSegments.h>
#include <kova/win32/WideText.h>

namespace kova::detail {

CURI baseOfEntries(const IURI& folder) {
    // The ".." of "file:///C:/../x/" takes the drive from the URI's path, but not from the one that Windows gets.
    const std::wstring onDisk = win32::stripLongPathPrefix(win32::WideText(uriToWindowsPath(&folder)).view());
    if (win32::isDrivePath(onDisk) && folder.getPath()->count(':') == 0) {
        return *windowsPathToURI(makeWCharString(win32::withTrailingSeparator(onDisk)));
    }
    const String path = folder.hasTrailingSlash() ? folder.getPath() : folder.getPath() + L"/";
    if (percentDecode(mergePaths(folder.getRawPath(), L"")) == path) return folder;
    return CURI(folder.getScheme(), path, folder.getHost(), folder.getPortText(), folder.getUserInfo());
}

P<IURI> resolveInFolder(const IURI* folder, const String& path) {
    return CURI::newInstance(baseOfEntries(*folder), CURI(null, path));
}

bool isEntryName(const IURI* folder, const String& name) {
    if (name->isEmpty() || name == "." || name == ".." || name->count('/') || name->count('\\')) return false;
    return !isOnDisk(folder) || win32::staysInFolder(name);
}

}  // namespace kova::detail
