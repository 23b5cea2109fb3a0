#include <kova/storage/filesystem/win32/detail/DiskItem.h>
#include <kova/storage/filesystem/win32/detail/Entries.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/win32/Attributes.h>
#include <kova/win32/UniqueHandle.h>
#include <kova/win32/WideText.h>

#include <optional>

namespace kova::win32::detail {

namespace {

struct Identity {
    DWORD volume = 0;
    uint64_t index = 0;

    /// Some network file systems give all their files the same index.
    bool isKnown() const { return index != 0 && index != UINT64_MAX; }
    bool operator==(const Identity&) const = default;
};

/// None if the item cannot be reached.
std::optional<Identity> identify(const std::wstring& path) {
    const FileHandle item = openForAttributes(path.c_str(), FILE_READ_ATTRIBUTES);
    if (!item) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION facts;
    if (!GetFileInformationByHandle(item.get(), &facts)) return Identity{};
    return Identity{facts.dwVolumeSerialNumber, uint64_t{facts.nFileIndexHigh} << 32 | facts.nFileIndexLow};
}

/// Whether a reparse point is a link to a folder. Only its entry tells, so one that cannot be read counts as a link.
bool mayBeFolderLink(const std::wstring& path) {
    WIN32_FIND_DATAW entry = {};
    return findEntry(path, entry) != ERROR_SUCCESS || isFolderLink(entry);
}

std::wstring_view trimSeparators(std::wstring_view path) { return path.substr(0, path.find_last_not_of(L'\\') + 1); }

std::wstring_view lastSegment(std::wstring_view path) {
    path = trimSeparators(path);
    return path.substr(path.rfind(L'\\') + 1);
}

/// The last name of a path, which in one such as "C:.." follows the drive: it lies in that drive's current folder.
std::wstring_view lastName(std::wstring_view path) {
    const std::wstring_view segment = lastSegment(path);
    return segment.size() > 2 && isDrivePath(segment) ? segment.substr(2) : segment;
}

/// The path without a final separator, unless it is a drive's root: "C:" alone would be the drive's current folder, and
/// with the long-path prefix its device.
std::wstring withFinalSeparatorOfRoot(std::wstring_view path) {
    path = trimSeparators(path);
    return std::wstring(path).append(path.ends_with(L':') ? L"\\" : L"");
}

/// The full path with the long-path prefix; empty for a pattern, and for a path that does not end in a name.
std::wstring toLiteralPath(std::wstring path) {
    if (hasWildcard(path) || lastName(path).find_first_not_of(L". ") == path.npos) return {};
    if (path.ends_with(L':')) path += L'\\';
    return withFinalSeparatorOfRoot(hasLongPathPrefix(path) ? path : addLongPathPrefix(toFullPath(path)));
}

}  // namespace

DiskItem::DiskItem(const IURI* uri) {
    // "file:///C:/../" has the path "/". As a Windows path it would be the root of C:, which a delete would empty.
    if (uri->getPath() != L"/") path_ = toLiteralPath(toWide(uriToWindowsPath(uri)));
}

std::wstring DiskItem::storedName() const {
    WIN32_FIND_DATAW entry;
    return std::wstring(findEntry(path_, entry) == ERROR_SUCCESS ? entry.cFileName : lastSegment(path_));
}

DiskItem DiskItem::parent() const {
    const std::wstring_view above = trimSeparators(path_).substr(0, trimSeparators(path_).rfind(L'\\'));
    return DiskItem(hasLongPathPrefix(above) ? withFinalSeparatorOfRoot(above) : std::wstring());
}

DiskItem DiskItem::child(std::wstring_view name) const {
    return DiskItem(*this ? withTrailingSeparator(path_).append(name) : std::wstring());
}

bool DiskItem::isEntry() const {
    const std::wstring plain = stripLongPathPrefix(path_);
    return parent() && rootLength(plain) < plain.size() && lastSegment(path_).find(L':') == path_.npos;
}

bool DiskItem::exists() const { return pathExists(path_.c_str()); }

bool DiskItem::isFolder() const { return isFolderAt(path_.c_str()); }

bool DiskItem::isFolderLink() const {
    return hasAttribute(path_.c_str(), FILE_ATTRIBUTE_REPARSE_POINT) && mayBeFolderLink(path_);
}

bool DiskItem::isReadOnly() const { return hasAttribute(path_.c_str(), FILE_ATTRIBUTE_READONLY); }

std::vector<DiskItem> DiskItem::entries() const {
    // The attributes are read once: if a second reading failed, a link would pass for a plain folder.
    const DWORD attributes = GetFileAttributesW(path_.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return {};
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) && mayBeFolderLink(path_)) return {};

    std::vector<DiskItem> found;
    WIN32_FIND_DATAW entry;
    const FindHandle search(FindFirstFileW(child(L"*").path_.c_str(), &entry));
    for (bool more = static_cast<bool>(search); more; more = FindNextFileW(search.get(), &entry)) {
        if (!isDotEntry(entry)) found.push_back(child(entry.cFileName));
    }
    return found;
}

bool DiskItem::isReachable() const { return identify(path_).has_value(); }

bool DiskItem::isSameAs(const DiskItem& other) const {
    const std::optional<Identity> ours = identify(path_), theirs = identify(other.path_);
    if (!ours || !theirs) return false;
    if (ours->isKnown() && theirs->isKnown()) return *ours == *theirs;
    return makeWCharString(path_)->equalsIgnoreCase(other.path_.c_str());
}

bool DiskItem::liesWithin(const DiskItem& folder) const {
    for (DiskItem item = *this; item; item = item.parent()) {
        if (item.isSameAs(folder)) return true;
    }
    return false;
}

bool isTakenLiterally(const IURI* uri) {
    const DiskItem item(uri);
    return item.isEntry() && lastSegment(item.path()) == lastSegment(WideText(uriToWindowsPath(uri)).view());
}

}  // namespace kova::win32::detail
