/*
 * Lists a folder through a Windows search whose handle doubles as the cursor's state: while
 * `search_` is set, `entry_` holds the current entry. The constructor already fetches the first
 * one, so the first call of `next` only reports it, and later calls move on. When entries run out
 * or an error occurs, `finish` closes the search and empties the entry.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/detail/EntryURIs.h>
#include <kova/storage/filesystem/win32/detail/Entries.h>
#include <kova/storage/filesystem/win32/objects/CFileSystemFolderCursor.h>
#include <kova/storage/paths/win32/CPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/win32/WideText.h>

namespace kova::win32 {

namespace {

/// Windows would follow any other filter out of the folder, and list what it finds there.
bool isNamePattern(std::wstring_view filter) {
    // "*.txt" passes, "..\*" and ".." do not. For those the constructor starts no search, which
    // leaves the cursor empty but not failed.
    return filter.find_first_of(L"\\/") == filter.npos && filter != L"." && filter != L"..";
}

}  // namespace

CFileSystemFolderCursor::CFileSystemFolderCursor(const IURI* folder, const String& filter)
    : folder_(kova::detail::baseOfEntries(*requireNotNull(folder, "folder", "CFileSystemFolderCursor"))) {
    const WideText path(uriToWindowsPath(folder)), names(filter->isEmpty() ? L"*" : filter);
    // Separators alone would be the root of the current drive.
    if (path.view().find_first_not_of(L'\\') == std::wstring_view::npos || hasWildcard(path.view())) {
        finish(ERROR_PATH_NOT_FOUND);
    } else if (isNamePattern(names.view())) {
        // The folder "C:\data" without a filter gives "C:\data\*".
        const std::wstring pattern = prefixIfLong(withTrailingSeparator(path.view()).append(names.view()));
        search_.reset(FindFirstFileW(pattern.c_str(), &entry_));
        if (!search_) finish(GetLastError());
        // The root of a drive lists no "." or "..", so the first entry may be a real one and must
        // be tested before it is skipped.
        if (detail::isDotEntry(entry_)) readEntry();
    }
}

P<IURI> CFileSystemFolderCursor::getURI() const {
    if (!search_) throw CInvalidObjectStateError("The cursor stands on no entry.", nullptr, &typeid(*this));
    std::wstring name = entry_.cFileName;
    if (!arePlainNames(name)) throwPathWithoutURI(makeWCharString(name));
    // The slash marks a folder, so that URIs resolved against this one lead into it and not beside
    // it.
    if (isFolder()) name += L'/';
    P<IURI> uri = relativePathToURI(makeWCharString(name));
    uri->resolveAgainst(folder_);
    return uri;
}

bool CFileSystemFolderCursor::next() {
    // The exchange is true just once, which keeps the entry from the constructor from being
    // skipped. After the end `search_` is empty, so further calls read nothing and return false
    // again.
    if (!std::exchange(beforeFirst_, false) && search_) readEntry();
    return static_cast<bool>(search_);
}

P<IFileObjectCursor> CFileSystemFolderCursor::openCursor() const {
    if (!isFolder()) {
        throw CError(localize("kova.win32.CFileSystemFolderCursor.notAFolder", "The file object is not a folder."));
    }
    return newInstance(getURI().get());
}

void CFileSystemFolderCursor::readEntry() {
    // The icons belong to the entry that is about to be replaced.
    icons_ = {};
    do {
        // On failure `finish` also empties `entry_`, so no dot entry remains to keep the loop
        // going.
        if (!FindNextFileW(search_.get(), &entry_)) finish(GetLastError());
    } while (detail::isDotEntry(entry_));
}

void CFileSystemFolderCursor::finish(DWORD status) {
    // A search that matches nothing starts with ERROR_FILE_NOT_FOUND; a missing folder has another code.
    failed_ = status != ERROR_NO_MORE_FILES && (search_ || status != ERROR_FILE_NOT_FOUND);
    // Must come after `failed_` is set, which takes an open search as the sign that the listing
    // had begun.
    search_.reset();
    entry_ = {};
}

}  // namespace kova::win32
