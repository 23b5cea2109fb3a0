#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/detail/Transfers.h>
#include <kova/storage/filesystem/win32/detail/Deleting.h>
#include <kova/storage/filesystem/win32/detail/Entries.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/system/win32/detail/Files.h>
#include <kova/win32/Attributes.h>
#include <kova/win32/Status.h>
#include <kova/win32/WideText.h>

namespace kova::win32::detail {

namespace {

using kova::detail::describeTransfer;

/// A path for the folder itself, be it a drive's root. With the long-path prefix, "." would be a name.
std::wstring folderItself(std::wstring_view path) {
    if (!hasLongPathPrefix(path)) return withTrailingSeparator(path) + L'.';
    if (path.ends_with(L'\\') && !path.ends_with(L":\\")) path.remove_suffix(1);
    return std::wstring(path);
}

/// One renaming of a file or folder.
class Rename {
public:
    Rename(const IURI* source, const IURI* destination) : source_(source), destination_(destination) {}

    /// False if it fails, and then both items are as they were.
    bool run(bool overwrite, FileObjectKind overwrittenKind) const {
        Replacement replacement;
        // This comes first because a name that differs only in case exists as well.
        if (const DWORD status = statusOf(MoveFileW(from_, to_)); status != ERROR_SUCCESS) {
            if (!overwrite || (status != ERROR_FILE_EXISTS && status != ERROR_ALREADY_EXISTS)) return false;
            if (!replacement.setAside(source_, destination_, overwrittenKind) || !MoveFileW(from_, to_)) return false;
        }
        return concludeRename(source_, destination_, replacement);
    }

private:
    static WideText requirePath(const IURI* uri) {
        const String path = uriToWindowsPath(uri);
        if (path->isEmpty()) throw CInvalidArgError();
        return WideText(path);
    }

    const IURI* source_;
    const IURI* destination_;
    WideText from_ = requirePath(source_);
    WideText to_ = requirePath(destination_);
};

}  // namespace

bool folderExists(const IURI* uri) {
    const String path = uriToWindowsPath(uri);
    // The empty path would become the root of the current drive.
    if (path->isEmpty()) return false;
    return isFolderAt(folderItself(WideText(path).view()).c_str());
}

uint64_t getFileSize(const IURI* uri) {
    const WideText path(uriToWindowsPath(uri));
    WIN32_FIND_DATAW entry;
    if (uri->hasTrailingSlash() || findEntry(path.view(), entry) != ERROR_SUCCESS) throw CFileNotFoundError(uri);
    return sizeOf(entry);
}

void moveFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) {
    const P<IFileCopyListener> heldListener = listener;
    const uint64_t size = getFileSize(source);
    const Rename rename(source, destination);
    if (listener) listener->onCopyProgress(0, size);
    if (!rename.run(overwrite, FileKind)) {
        throw CFileError(describeTransfer("kova.CSystem.MoveFileFailed", "Error moving file '%SRC%' to '%DEST%'.",
                                          source, destination));
    }
    if (listener) listener->onCopyProgress(size, size);
}

void moveFolder(const IURI* source, const IURI* destination, bool overwrite) {
    if (!Rename(source, destination).run(overwrite, FolderKind)) throwFolderNotMoved(source, destination);
}

bool concludeRename(const IURI* source, const IURI* destination, Replacement& replaced) {
    const DiskItem from(source), to(destination);
    if (!from.isReachable() || from.isSameAs(to)) {
        replaced.commit();
        return true;
    }
    replaced.beginCopy();
    try {
        // Windows wrote to the path that it reads, which for a name such as "name." is another item's.
        if (isTakenLiterally(destination)) deleteItem(to);
    } catch (const CError&) {
        // The caller hears that the move failed, and the copy stays beside its source.
    }
    return false;
}

void throwFolderNotMoved(const IURI* source, const IURI* destination) {
    throw CFileError(describeTransfer("kova.CSystem.MoveFolderFailed", "Error moving folder '%SRC%' to '%DEST%'.",
                                      source, destination));
}

}  // namespace kova::win32::detail
