#include <kova/storage/filesystem/detail/EntryURIs.h>
#include <kova/storage/filesystem/detail/Transfers.h>
#include <kova/text/uri/Escaping.h>
#include <kova/text/uri/PathSegments.h>

namespace kova::detail {

CURI baseOfEntries(const IURI& folder) {
    const String path = folder.hasTrailingSlash() ? folder.getPath() : folder.getPath() + L"/";
    if (percentDecode(mergePaths(folder.getRawPath(), L"")) == path) return folder;
    return CURI(folder.getScheme(), path, folder.getHost(), folder.getPortText(), folder.getUserInfo());
}

P<IURI> resolveInFolder(const IURI* folder, const String& path) {
    return CURI::newInstance(baseOfEntries(*folder), CURI(null, path));
}

bool isEntryName(const IURI* folder, const String& name) {
    if (name->isEmpty() || name == "." || name == ".." || name->count('/') || name->count('\\')) return false;
    // Windows drops the dots and blanks that end a path, and a colon starts the name of another file's stream.
    return !isOnDisk(folder) || !(name.replace(".", "").trim()->isEmpty() || name->count(':'));
}

}  // namespace kova::detail
