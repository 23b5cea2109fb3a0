#include <kova/core/containers/IConstArray.h>
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/core/object/Casts.h>
#include <kova/storage/filesystem/win32/CFileSystem.h>
#include <kova/storage/filesystem/win32/detail/Ancestors.h>
#include <kova/storage/filesystem/win32/detail/Copying.h>
#include <kova/storage/filesystem/win32/detail/Deleting.h>
#include <kova/storage/filesystem/win32/detail/FileSystemIcon.h>
#include <kova/storage/filesystem/win32/detail/FolderCreation.h>
#include <kova/storage/filesystem/win32/information/CFileInformation.h>
#include <kova/storage/filesystem/win32/objects/CDesktopFileObject.h>
#include <kova/storage/filesystem/win32/objects/CFileSystemFileObject.h>
#include <kova/storage/filesystem/win32/objects/CFileSystemFolderCursor.h>
#include <kova/storage/filesystem/win32/objects/CShellFolderCursor.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>
#include <kova/storage/filesystem/win32/volumes/CFileSystemVolume.h>
#include <kova/storage/filesystem/win32/volumes/detail/Drives.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/system/ISystem.h>
#include <kova/win32/WideText.h>

#include <dbt.h>

namespace kova::win32 {

namespace {

bool isFileURI(const IURI* uri) { return requireNotNull(uri, "uri", "CFileSystem")->isScheme(L"file"); }

}  // namespace

CFileSystem::~CFileSystem() {
    if (window_) window_->removeListener(this);
}

P<IURI> CFileSystem::toFileURI(const IURI* uri) {
    // The URI is handed back, not changed.
    if (isFileURI(uri)) return const_cast<IURI*>(uri);
    const P<CItemIDList> list = shellURIToItemIDList(uri);
    const bool isDesktop = !list->getFirstItem();
    return itemIDListToFileURI(*list, isDesktop || uri->hasTrailingSlash());
}

bool CFileSystem::supportsURI(const IURI* uri) const { return isFileURI(uri) || uri->isScheme(L"shellid"); }

bool CFileSystem::supportsVolumeID(const String& id) const { return id->startsWith(VolumeIDPrefix); }

P<IFileSystemVolume> CFileSystem::getVolume(const IURI* uri) const {
    const String path = uriToPath(toFileURI(uri).get());
    String root = volumes_.getVolumePathName(path);
    if (root->isEmpty()) root = makeWCharString(detail::guessVolumeRoot(WideText(path).view()));
    if (root->isEmpty()) throw CURITypeNotSupportedError();
    return CFileSystemVolume::newInstance(root, volumes_);
}

P<IFileSystemVolume> CFileSystem::getVolumeByID(const String& id) const {
    if (!supportsVolumeID(id)) throw CInvalidVolumeIDError(id);
    return CFileSystemVolume::newInstance(id, volumes_);
}

P<IConstEnum> CFileSystem::getVolumeIDs(const String& scheme) const {
    const P<IConstArray> ids = createConstArray();
    if (scheme->isNull() || scheme == L"file") {
        const P<IConstEnum> names =
            volumes_.hasVolumeAPI() ? volumes_.enumerateVolumes() : volumes_.getLogicalDriveStrings();
        while (names && names->hasNext()) ids->add((VolumeIDPrefix + String(nextAsString(names.get()))).get());
    }
    return ids->getConstEnum();
}

void CFileSystem::addVolumeListener(IFileSystemVolumeListener* listener) {
    const CMutexLocker locker(mutex_);
    listenForVolumes();
    listeners_.add(listener);
}

void CFileSystem::addVolumeListenerStrong(IFileSystemVolumeListener* listener) {
    const CMutexLocker locker(mutex_);
    listenForVolumes();
    listeners_.addStrong(listener);
}

void CFileSystem::removeVolumeListener(IFileSystemVolumeListener* listener) {
    const CMutexLocker locker(mutex_);
    listeners_.remove(listener);
}

uint64_t CFileSystem::getFreeSpace(const IURI* uri) const {
    return checkedCast<IWin32FileSystemVolume>(getVolume(uri).get())->getFreeBytesAvailable();
}

P<IConstEnum> CFileSystem::getRootObjects() const { return detail::listAncestors(CItemIDList()); }

P<IConstEnum> CFileSystem::getAncestors(const IURI* uri) const {
    if (!supportsURI(uri)) throw CURITypeNotSupportedError();
    return detail::listAncestors(*itemIDListOfURI(uri));
}

P<IFileObjectCursor> CFileSystem::openFolderCursor(const IURI* folder, const String& filter) const {
    return CFileSystemFolderCursor::newInstance(toFileURI(folder).get(), filter);
}

P<IFileObjectCursor> CFileSystem::openShellCursor(const IURI* folder) const {
    return CShellFolderCursor::newInstance(folder);
}

bool CFileSystem::isVirtualURI(const IURI* uri) const { return !isFileURI(uri); }

P<IFileObject> CFileSystem::getFileObject(const IURI* uri) const {
    if (isFileURI(uri)) return CFileSystemFileObject::newInstance(uri);
    P<CItemIDList> parent, child;
    shellURIToItemIDList(uri)->split(parent, child);
    if (!parent) return CDesktopFileObject::newInstance();
    return CShellFileObject::newInstance(CShellFolder::newInstance(*parent).get(), *child);
}

P<IURI> CFileSystem::getIconURI() const { return detail::makeFileSystemIconURI(); }

P<IFileInformation> CFileSystem::getFileInformation(const IURI* uri) const { return createFileInformation(uri); }

void CFileSystem::copyFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) {
    detail::copyFile(source, destination, overwrite, listener);
}

bool CFileSystem::deleteFile(const IURI* uri, bool undoable) { return detail::deleteFile(uri, undoable); }

bool CFileSystem::deleteFolder(const IURI* uri, bool undoable) { return detail::deleteFolder(uri, undoable); }

bool CFileSystem::deleteFolderTree(const IURI* uri, bool undoable) { return detail::deleteFolderTree(uri, undoable); }

bool CFileSystem::createFolder(const IURI* uri, bool failIfExists) { return detail::createFolder(uri, failIfExists); }

void CFileSystem::onMessage(uint32_t message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_DEVICECHANGE) return;
    for (const std::wstring& root : detail::changedDrives(wParam, lParam)) {
        notifyVolumeListeners(makeWCharString(root), wParam == DBT_DEVICEARRIVAL);
    }
}

bool CFileSystem::notifyVolumeListeners(const String& rootPath, bool arrived) {
    if (rootPath->isEmpty()) return false;
    const P<IURI> root = windowsPathToURI(rootPath);
    const auto event =
        arrived ? &IFileSystemVolumeListener::onVolumeArrived : &IFileSystemVolumeListener::onVolumeRemoved;

    const CMutexLocker locker(mutex_);
    for (const auto& listener : listeners_.newestFirst()) {
        // The manager listens, and it takes its own lock before ours.
        const CMutexUnlocker unlocker(mutex_);
        (*listener.*event)(this, root.get());
    }
    return true;
}

void CFileSystem::listenForVolumes() {
    if (window_) return;
    const P<CMessageWindow> window = CMessageWindow::create();
    window->addListener(this);
    window_ = window;
}

}  // namespace kova::win32
