#include <kova/core/errors/URIErrors.h>
#include <kova/core/object/Casts.h>
#include <kova/storage/filesystem/detail/EntryURIs.h>
#include <kova/storage/filesystem/detail/Moves.h>
#include <kova/storage/filesystem/detail/StreamCopy.h>
#include <kova/storage/filesystem/detail/Transfers.h>
#include <kova/storage/filesystem/win32/detail/Replacement.h>
#include <kova/storage/paths/detail/URIPaths.h>
#include <kova/storage/streams/IFileCopyListener.h>
#include <kova/text/string/Messages.h>
#include <kova/text/uri/detail/Characters.h>

#include <algorithm>
#include <vector>

namespace kova::detail {

namespace {

using win32::detail::DiskItem;
using win32::detail::Replacement;

/// A copy that is stopped returns like one that is complete, so only its listener knows.
class CWatchedListener : public TObject<CWatchedListener>, public virtual IFileCopyListener {
public:
    explicit CWatchedListener(IFileCopyListener* listener) : listener_(listener) {}

    bool hasStopped() const { return stopped_; }

    bool onCopyProgress(uint64_t bytesDone, uint64_t bytesTotal) override {
        return note(listener_->onCopyProgress(bytesDone, bytesTotal));
    }

    bool onFileCopyProgress(const String& name, uint64_t bytesDone, uint64_t bytesTotal) override {
        return note(listener_->onFileCopyProgress(name, bytesDone, bytesTotal));
    }

private:
    bool note(bool goOn) {
        stopped_ = stopped_ || !goOn;
        return goOn;
    }

    P<IFileCopyListener> listener_;
    bool stopped_ = false;
};

/// Null for an entry that no URI can name.
P<IURI> findURI(const IFileObject& entry) {
    try {
        return entry.getURI();
    } catch (const CError&) {
        return nullptr;
    }
}

struct Failure {
    CFileError operator()(const IURI* source, const IURI* destination) const {
        return CFileError(describeTransfer(key, defaultText, source, destination));
    }

    const char* key;
    const char* defaultText;
};

constexpr Failure fileNotMoved = {"kova.CFileSystemManager.MoveFileFailed", "Error moving file '%SRC%' to '%DEST%'."};
constexpr Failure sourceNotDeleted = {"kova.CFileSystemManager.MoveFileFailed.DeleteSource",
                                      "Error moving file '%SRC%' to '%DEST%'. Could not delete the source."};
constexpr Failure folderNotMoved = {"kova.CFileSystemManager.MoveFolderFailed",
                                    "Error moving folder '%SRC%' to '%DEST%'."};
constexpr Failure folderInTheWay = {"kova.CFileSystemManager.MoveFolderFailed.FolderExists",
                                    "Error moving folder '%SRC%' to '%DEST%'. The folder already exists."};
constexpr Failure folderNotCreated = {"kova.CFileSystemManager.MoveFolderFailed.CreateFolder",
                                      "Error moving folder '%SRC%' to '%DEST%'. Could not create the folder."};

/// Whether an entry's URI leads to that entry, and not to another one or back into a folder on its own path.
bool canBeFollowed(const IURI* entry) {
    if (!isOnDisk(entry)) return true;
    try {
        const DiskItem item(entry);
        return win32::detail::isTakenLiterally(entry) && !(item.isFolderLink() && item.parent().liesWithin(item));
    } catch (const CError&) {
        return false;
    }
}

/// One move, of a file or of a folder. If it ends early, what it overwrote on a disk comes back.
class Move {
public:
    explicit Move(IFileSystemManager& manager) : manager_(manager) {}

    void moveFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener);
    bool moveFolder(const IURI* source, const IURI* destination, bool overwrite);

private:
    P<IURI> findFolder(const IURI* folder) const;
    void clearDestination(const IURI* source, const IURI* realSource, const IURI* destination, bool overwrite);
    void moveFolderContents(const IURI* source, const IURI* destination);
    bool copyEntry(const IFileObject& entry, const IURI* folder);
    bool deleteSource(const IURI* source);
    bool isSourceWhole() const;

    IFileSystemManager& manager_;
    Replacement replacement_;
    std::vector<PC<IURI>> copied_;  ///< Every file and folder of the source.
};

void Move::moveFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) {
    requireFileURIs(source, destination);
    const DiskItem place(destination);
    // A read-only file could be set aside, although no copy may overwrite it.
    if (overwrite && (place.isReadOnly() || !replacement_.setAside(source, destination, FileKind))) {
        throw fileNotMoved(source, destination);
    }

    const P<CWatchedListener> watched = listener ? CWatchedListener::newInstance(listener) : nullptr;
    replacement_.beginCopy();
    manager_.copyFile(source, destination, overwrite, watched.get());
    if (watched && watched->hasStopped()) return;
    // A copy to a device such as "NUL", or to a stream of the source itself, succeeds but leaves no file of its own.
    if ((place && !place.isEntry()) || !isFilePresent(manager_, destination)) throw fileNotMoved(source, destination);

    copied_.push_back(source);
    if (!deleteSource(source)) throw sourceNotDeleted(source, destination);
}

bool Move::moveFolder(const IURI* source, const IURI* destination, bool overwrite) {
    requireFolderURIs(source, destination);
    const P<IURI> realSource = findFolder(source);
    if (!realSource) throw folderNotMoved(source, destination);

    clearDestination(source, realSource.get(), destination, overwrite);
    moveFolderContents(source, destination);
    return manager_.folderExists(destination) && deleteSource(source);
}

/// The URI that a folder gives itself, which for one of the shell's is that of its path; null if there is no folder.
P<IURI> Move::findFolder(const IURI* folder) const {
    try {
        const P<IFileObject> object = manager_.getFileObject(folder);
        return object && object->isFolder() ? object->getURI() : nullptr;
    } catch (const CFileNotFoundError&) {
        return nullptr;
    }
}

void Move::clearDestination(const IURI* source, const IURI* realSource, const IURI* destination, bool overwrite) {
    const bool exists = manager_.folderExists(destination);
    if (exists && !overwrite) throw folderInTheWay(source, destination);
    if (areNested(source, destination) || areNested(realSource, destination)) throw folderNotMoved(source, destination);
    if (!exists) return;

    if (!isOnDisk(destination)) {
        manager_.deleteFolderTree(destination, false);
    } else if (!replacement_.setAside(realSource, destination, FolderKind)) {
        throw folderInTheWay(source, destination);
    }
}

void Move::moveFolderContents(const IURI* source, const IURI* destination) {
    if (manager_.folderExists(destination)) throw folderInTheWay(source, destination);
    manager_.createFolder(destination, false);
    replacement_.beginCopy();
    if (!manager_.folderExists(destination)) throw folderNotCreated(source, destination);

    const P<IFileObjectCursor> entry = manager_.openFolderCursor(source);
    while (entry->next()) {
        if (!copyEntry(*entry, destination)) throw folderNotMoved(source, destination);
    }
    const auto* fallible = dynamicCast<IFallibleCursor>(entry.get());
    if (fallible && fallible->hasFailed()) throw folderNotMoved(source, destination);
    copied_.push_back(source);
}

/// Overwrites nothing: the folder is new, so what is in the way is another entry, under a name that means the same.
bool Move::copyEntry(const IFileObject& entry, const IURI* folder) {
    const String name = keepUnpairedSurrogates(entry.getName());
    const P<IURI> source = findURI(entry);
    if (!source || !canBeFollowed(source.get()) || !isEntryName(folder, name)) return false;

    if (entry.isFolder()) {
        const P<IURI> target = resolveInFolder(folder, concat({name, "/"}));
        requireFolderURIs(source.get(), target.get());
        // Through a link, the walk could reach its own copy and never end.
        if (areNested(source.get(), target.get())) return false;
        moveFolderContents(source.get(), target.get());
        return true;
    }
    try {
        manager_.copyFile(source.get(), resolveInFolder(folder, name).get(), false);
    } catch (const CError&) {
        return false;
    }
    copied_.push_back(source);
    return true;
}

/// A deletion may fail halfway, and then the copy is all that is left: it must not make way for the old destination.
bool Move::deleteSource(const IURI* source) {
    bool deleted = false;
    try {
        deleted =
            source->hasTrailingSlash() ? manager_.deleteFolderTree(source, true) : manager_.deleteFile(source, true);
    } catch (...) {
        if (!isSourceWhole()) replacement_.commit();
        throw;
    }
    if (deleted || !isSourceWhole()) replacement_.commit();
    return deleted;
}

bool Move::isSourceWhole() const {
    try {
        return std::ranges::all_of(copied_, [this](const PC<IURI>& item) {
            return item->hasTrailingSlash() ? manager_.folderExists(item.get()) : isFilePresent(manager_, item.get());
        });
    } catch (...) {
        return false;
    }
}

}  // namespace

void moveFile(IFileSystemManager& manager, const IURI* source, const IURI* destination, bool overwrite,
              IFileCopyListener* listener) {
    Move(manager).moveFile(source, destination, overwrite, listener);
}

bool moveFolder(IFileSystemManager& manager, const IURI* source, const IURI* destination, bool overwrite) {
    return Move(manager).moveFolder(source, destination, overwrite);
}

}  // namespace kova::detail
