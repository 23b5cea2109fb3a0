#include <kova/core/containers/IConstArray.h>
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/storage/filesystem/CFileSystemManager.h>
#include <kova/storage/filesystem/detail/Moves.h>
#include <kova/storage/filesystem/detail/StreamCopy.h>
#include <kova/storage/filesystem/detail/Transfers.h>
#include <kova/storage/filesystem/win32/CFileSystem.h>

#include <algorithm>

namespace kova {

namespace {

constexpr int64_t microsPerMilli = 1000;

/// All that `ask(fileSystem)` enumerates, for one file system after the other.
template <class Ask>
P<IConstEnum> gather(const std::vector<P<IFileSystem>>& fileSystems, Ask ask) {
    const P<IConstArray> all = createConstArray();
    for (const P<IFileSystem>& fileSystem : fileSystems) {
        for (const P<IConstEnum> some = ask(*fileSystem); some && some->hasNext();) all->add(some->next().get());
    }
    return all->getConstEnum();
}

CFileError fileInTheWay(const IURI* source, const IURI* destination) {
    return CFileError(detail::describeTransfer("kova.CFileSystemManager.CopyFile.Error.FileExists",
                                               "Error copying file '%SRC%' to '%DEST%'. The file already exists.",
                                               source, destination));
}

}  // namespace

CFileSystemManager::~CFileSystemManager() {
    if (!listeners_.isEmpty()) unsubscribe();
}

// The file systems

void CFileSystemManager::addFileSystem(IFileSystem* fileSystem) {
    requireNotNull(fileSystem, "fileSystem", "CFileSystemManager::addFileSystem");
    const CMutexLocker locker(mutex_);
    {
        const CMutexLocker listLocker(listMutex_);
        fileSystems_.emplace_back(fileSystem);
    }
    if (!listeners_.isEmpty()) fileSystem->addVolumeListener(this);
}

void CFileSystemManager::removeFileSystem(IFileSystem* fileSystem) {
    const CMutexLocker locker(mutex_);
    const auto entry = std::ranges::find(fileSystems_, fileSystem, &P<IFileSystem>::get);
    if (entry == fileSystems_.end()) return;
    const P<IFileSystem> removed = *entry;
    {
        const CMutexLocker listLocker(listMutex_);
        fileSystems_.erase(entry);
    }
    removed->removeVolumeListener(this);
}

std::vector<P<IFileSystem>> CFileSystemManager::getFileSystems(Order order) const {
    const CMutexLocker listLocker(listMutex_);
    if (order == OldestFirst) return fileSystems_;
    return {fileSystems_.rbegin(), fileSystems_.rend()};
}

P<IFileSystem> CFileSystemManager::findFileSystem(const IURI* uri, Order order) const {
    requireNotNull(uri, "uri", "CFileSystemManager");
    for (const P<IFileSystem>& fileSystem : getFileSystems(order)) {
        if (fileSystem->supportsURI(uri)) return fileSystem;
    }
    return nullptr;
}

P<IFileSystem> CFileSystemManager::getFileSystem(const IURI* uri, Order order) const {
    if (P<IFileSystem> fileSystem = findFileSystem(uri, order)) return fileSystem;
    throw CURITypeNotSupportedError(uri);
}

P<IFileSystem> CFileSystemManager::findVolumeOwner(const String& id) const {
    for (const P<IFileSystem>& fileSystem : getFileSystems(NewestFirst)) {
        if (fileSystem->supportsVolumeID(id)) return fileSystem;
    }
    return nullptr;
}

// What is handed on

bool CFileSystemManager::supportsURI(const IURI* uri) const {
    const CMutexLocker locker(mutex_);
    return static_cast<bool>(findFileSystem(uri, NewestFirst));
}

bool CFileSystemManager::supportsVolumeID(const String& id) const {
    const CMutexLocker locker(mutex_);
    return static_cast<bool>(findVolumeOwner(id));
}

P<IFileSystemVolume> CFileSystemManager::getVolume(const IURI* uri) const {
    const CMutexLocker locker(mutex_);
    return getFileSystem(uri, NewestFirst)->getVolume(uri);
}

P<IFileSystemVolume> CFileSystemManager::getVolumeByID(const String& id) const {
    const CMutexLocker locker(mutex_);
    if (const P<IFileSystem> owner = findVolumeOwner(id)) return owner->getVolumeByID(id);
    throw CInvalidVolumeIDError(id);
}

P<IConstEnum> CFileSystemManager::getVolumeIDs(const String& scheme) const {
    const CMutexLocker locker(mutex_);
    return gather(getFileSystems(OldestFirst), [&](const IFileSystem& each) { return each.getVolumeIDs(scheme); });
}

uint64_t CFileSystemManager::getFreeSpace(const IURI* uri) const {
    const CMutexLocker locker(mutex_);
    return getFileSystem(uri, NewestFirst)->getFreeSpace(uri);
}

P<IConstEnum> CFileSystemManager::getRootObjects() const {
    const CMutexLocker locker(mutex_);
    return gather(getFileSystems(OldestFirst), [](const IFileSystem& each) { return each.getRootObjects(); });
}

P<IConstEnum> CFileSystemManager::getAncestors(const IURI* uri) const {
    const CMutexLocker locker(mutex_);
    return getFileSystem(uri, NewestFirst)->getAncestors(uri);
}

P<IFileObjectCursor> CFileSystemManager::openFolderCursor(const IURI* folder, const String& filter) const {
    const CMutexLocker locker(mutex_);
    return getFileSystem(folder, NewestFirst)->openFolderCursor(folder, filter);
}

P<IFileObjectCursor> CFileSystemManager::openShellCursor(const IURI* folder) const {
    const CMutexLocker locker(mutex_);
    return getFileSystem(folder, NewestFirst)->openShellCursor(folder);
}

bool CFileSystemManager::isVirtualURI(const IURI* uri) const {
    return getFileSystem(uri, OldestFirst)->isVirtualURI(uri);
}

P<IFileObject> CFileSystemManager::getFileObject(const IURI* uri) const {
    const CMutexLocker locker(mutex_);
    return getFileSystem(uri, NewestFirst)->getFileObject(uri);
}

P<IFileInformation> CFileSystemManager::getFileInformation(const IURI* uri) const {
    const CMutexLocker locker(mutex_);
    return getFileSystem(uri, OldestFirst)->getFileInformation(uri);
}

bool CFileSystemManager::deleteFile(const IURI* uri, bool undoable) {
    const CMutexLocker locker(mutex_);
    const P<IFileSystem> fileSystem = findFileSystem(uri, OldestFirst);
    return fileSystem && fileSystem->deleteFile(uri, undoable);
}

bool CFileSystemManager::deleteFolder(const IURI* uri, bool undoable) {
    const CMutexLocker locker(mutex_);
    const P<IFileSystem> fileSystem = findFileSystem(uri, OldestFirst);
    return fileSystem && fileSystem->deleteFolder(uri, undoable);
}

bool CFileSystemManager::deleteFolderTree(const IURI* uri, bool undoable) {
    const CMutexLocker locker(mutex_);
    const P<IFileSystem> fileSystem = findFileSystem(uri, OldestFirst);
    return fileSystem && fileSystem->deleteFolderTree(uri, undoable);
}

bool CFileSystemManager::createFolder(const IURI* uri, bool failIfExists) {
    const CMutexLocker locker(mutex_);
    return getFileSystem(uri, OldestFirst)->createFolder(uri, failIfExists);
}

// Existence, size and times

P<IFileObject> CFileSystemManager::findFileObject(const IURI* uri, bool withTrailingSlash) const {
    requireNotNull(uri, "uri", "CFileSystemManager");
    if (uri->isEmpty() || uri->hasTrailingSlash() != withTrailingSlash) return nullptr;
    try {
        return getFileObject(uri);
    } catch (const CError&) {
        return nullptr;
    }
}

bool CFileSystemManager::fileExists(const IURI* uri) const {
    const P<IFileObject> object = findFileObject(uri, false);
    return object && object->isFile();
}

bool CFileSystemManager::folderExists(const IURI* uri) const {
    const P<IFileObject> object = findFileObject(uri, true);
    return object && object->isFolder();
}

uint64_t CFileSystemManager::getFileSize(const IURI* uri) const {
    const P<IFileObject> object = findFileObject(uri, false);
    if (!object || object->isFolder()) throw CFileNotFoundError(uri);
    return object->getSize();
}

P<IFileTimes> CFileSystemManager::getFileTimes(const IURI* uri) const {
    const P<IFileObject> object = findFileObject(uri, false);
    if (!object) throw CFileNotFoundError(uri);
    return createFileTimes(object->getCreationTime() / microsPerMilli, object->getLastAccessTime() / microsPerMilli,
                           object->getLastWriteTime() / microsPerMilli);
}

// Copies and moves

void CFileSystemManager::copyFile(const IURI* source, const IURI* destination, bool overwrite,
                                  IFileCopyListener* listener) {
    detail::requireFileURIs(source, destination);
    {
        const CMutexLocker locker(mutex_);
        if (overwrite && detail::isSameItem(source, destination)) throw fileInTheWay(source, destination);
        if (tryOwnCopy(source, destination, overwrite, listener)) return;
        if (!overwrite && detail::isFilePresent(*this, destination)) throw fileInTheWay(source, destination);
        if (detail::copyThroughStreams(source, destination, listener)) return;
    }
    deleteFile(destination, false);
}

/// False if the destination has no file system, or one that cannot make this copy by itself.
bool CFileSystemManager::tryOwnCopy(const IURI* source, const IURI* destination, bool overwrite,
                                    IFileCopyListener* listener) {
    const P<IFileSystem> fileSystem = findFileSystem(destination, NewestFirst);
    if (!fileSystem) return false;
    try {
        fileSystem->copyFile(source, destination, overwrite, listener);
        return true;
    } catch (const CMethodNotImplementedError&) {
        return false;
    }
}

void CFileSystemManager::moveFile(const IURI* source, const IURI* destination, bool overwrite,
                                  IFileCopyListener* listener) {
    detail::moveFile(*this, source, destination, overwrite, listener);
}

void CFileSystemManager::moveFile(const IURI* source, const IURI* destination, bool overwrite) {
    moveFile(source, destination, overwrite, nullptr);
}

bool CFileSystemManager::moveFolder(const IURI* source, const IURI* destination, bool overwrite) {
    return detail::moveFolder(*this, source, destination, overwrite);
}

// Volume events

void CFileSystemManager::addVolumeListener(IFileSystemVolumeListener* listener) {
    const CMutexLocker locker(mutex_);
    listeners_.add(requireNotNull(listener, "listener", "CFileSystemManager::addVolumeListener"));
    subscribeIfFirstListener();
}

void CFileSystemManager::addVolumeListenerStrong(IFileSystemVolumeListener* listener) {
    const CMutexLocker locker(mutex_);
    listeners_.addStrong(requireNotNull(listener, "listener", "CFileSystemManager::addVolumeListenerStrong"));
    subscribeIfFirstListener();
}

void CFileSystemManager::removeVolumeListener(IFileSystemVolumeListener* listener) {
    const CMutexLocker locker(mutex_);
    listeners_.remove(listener);
    if (listeners_.isEmpty()) unsubscribe();
}

void CFileSystemManager::subscribeIfFirstListener() {
    if (listeners_.getCount() != 1) return;
    for (const P<IFileSystem>& fileSystem : getFileSystems(NewestFirst)) fileSystem->addVolumeListener(this);
}

void CFileSystemManager::unsubscribe() {
    for (const P<IFileSystem>& fileSystem : getFileSystems(NewestFirst)) fileSystem->removeVolumeListener(this);
}

void CFileSystemManager::onVolumeArrived(IFileSystem*, const IURI* root) {
    const CMutexLocker locker(mutex_);
    for (const auto& listener : listeners_.newestFirst()) listener->onVolumeArrived(this, root);
}

void CFileSystemManager::onVolumeRemoved(IFileSystem*, const IURI* root) {
    const CMutexLocker locker(mutex_);
    for (const auto& listener : listeners_.newestFirst()) listener->onVolumeRemoved(this, root);
}

P<IFileSystemManager> createFileSystemManager() {
    P<IFileSystemManager> manager = CFileSystemManager::newInstance();
    manager->addFileSystem(win32::CFileSystem::newInstance().get());
    return manager;
}

const P<IFileSystemManager>& getFileSystemManager() { return getService<createFileSystemManager>(); }

}  // namespace kova
