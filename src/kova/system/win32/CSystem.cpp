#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/storage/filesystem/IFileSystemManager.h>
#include <kova/storage/filesystem/win32/CFileSystem.h>
#include <kova/storage/filesystem/win32/information/CFileTimes.h>
#include <kova/system/win32/CDisplayInformation.h>
#include <kova/system/win32/CNetworkAdapterInformation.h>
#include <kova/system/win32/CProcessorInformation.h>
#include <kova/system/win32/CSystem.h>
#include <kova/system/win32/Release.h>
#include <kova/system/win32/detail/CopyToFolder.h>
#include <kova/system/win32/detail/Desktop.h>
#include <kova/system/win32/detail/Files.h>
#include <kova/system/win32/detail/Names.h>
#include <kova/system/win32/detail/ReleaseFacts.h>
#include <kova/system/win32/detail/ShellItems.h>
#include <kova/system/win32/detail/SpecialFolders.h>
#include <kova/system/win32/detail/Surroundings.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>

#include <cstdlib>

namespace kova::win32 {

namespace {

const IURI* requireURI(const IURI* uri) { return requireNotNull(uri, "uri", "CSystem"); }
bool isFileURI(const IURI* uri) { return requireURI(uri)->isScheme("file"); }

}  // namespace

CSystem::CSystem() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    fileSystem_ = CFileSystem::newInstance();
    loop_.openWindow(this, CWorkerManager::getPeriod());
    std::srand(timeGetTime());
    executableURI_ = detail::queryExecutableURI();
}

CSystem::~CSystem() {
    const CMutexLocker locker(mutex_);
    loop_.closeWindow();
    while (!getWorkers().isEmpty()) CWorkerManager::removeWorker(getWorkers().get(0).get());
    loop_.clearListeners();
}

// Workers

void CSystem::work() {
    CMessageWindow::carryExceptions([this] {
        noteWorkTime();
        runWorkers();
        const bool hadMessages = loop_.dispatchWaitingMessages();
        noteWorkTime();
        if (actions_.runAll() || hadMessages) loop_.callCallbacks();
    });
}

void CSystem::noteWorkTime() {
    const CMutexLocker locker(mutex_);
    CWorkerManager::noteWorkTime();
}

void CSystem::runWorkers() {
    const CMutexLocker locker(mutex_);
    for (const auto& worker : getWorkers().newestFirst()) {
        const CMutexUnlocker unlocker(mutex_);
        worker->work();
    }
}

void CSystem::onTimer(CWindowTimer*) { work(); }

uint64_t CSystem::getLastWorkTime() const {
    const CMutexLocker locker(mutex_);
    return CWorkerManager::getLastWorkTime();
}

int32_t CSystem::getPeriod() const {
    const CMutexLocker locker(mutex_);
    return CWorkerManager::getPeriod();
}

void CSystem::addParent(IWorkerManager* parent) {
    const CMutexLocker locker(mutex_);
    CWorkerManager::addParent(parent);
}

bool CSystem::removeParent(IWorkerManager* parent) {
    const CMutexLocker locker(mutex_);
    return CWorkerManager::removeParent(parent);
}

void CSystem::addWorker(IWorker* worker) {
    const CMutexLocker locker(mutex_);
    CWorkerManager::addWorker(worker);
}

void CSystem::addStrongWorker(IWorker* worker) {
    const CMutexLocker locker(mutex_);
    CWorkerManager::addStrongWorker(worker);
}

void CSystem::removeWorker(IWorker* worker) {
    const CMutexLocker locker(mutex_);
    CWorkerManager::removeWorker(worker);
}

void CSystem::childChanged(IWorker* child) {
    const CMutexLocker locker(mutex_);
    CWorkerManager::childChanged(child);
    loop_.followPeriod(getPeriod());
}

// The message loop

void CSystem::run() { loop_.run(); }
void CSystem::pumpMessage() { loop_.pumpMessage(); }
void CSystem::postAction(IAction* action) { actions_.post(requireNotNull(action, "action", "CSystem::postAction")); }
void CSystem::quit() { loop_.quit(); }
bool CSystem::isQuitRequested() const { return loop_.isQuitRequested(); }
TCallbackList& CSystem::getLoopCallbacks() { return loopCallbacks_; }
void CSystem::addWorkLoopListener(IWorkLoopListener* listener) { loop_.addListener(listener); }
void CSystem::addStrongWorkLoopListener(IWorkLoopListener* listener) { loop_.addStrongListener(listener); }
bool CSystem::removeWorkLoopListener(IWorkLoopListener* listener) { return loop_.removeListener(listener); }

void CSystem::setExitCode(int32_t code) {
    const CMutexLocker locker(mutex_);
    exitCode_ = code;
}

int32_t CSystem::getExitCode() const {
    const CMutexLocker locker(mutex_);
    return exitCode_;
}

void CSystem::setMessageWindowEnabled(bool enabled) {
    const CMutexLocker locker(mutex_);
    loop_.closeWindow();
    if (enabled) loop_.openWindow(this, getPeriod());
}

bool CSystem::dispatchMessage(const MSG* message) {
    for (const auto& handler : messageHandlers_.newestFirst()) {
        if (handler->handleMessage(message)) return true;
    }
    return false;
}

// Sub-systems

void CSystem::addSubSystem(const String& type, IBase* object) {
    const CMutexLocker locker(mutex_);
    subSystems_.add(type, requireNotNull(object, "object", "CSystem::addSubSystem"));
}

bool CSystem::removeSubSystem(const String& type, const IBase* object) {
    const CMutexLocker locker(mutex_);
    return subSystems_.remove(type, object);
}

P<IBase> CSystem::getSubSystem(const String& type) const {
    if (P<IBase> object = findSubSystem(type)) return object;
    const String text = localize("kova.win32.CSystem.NoSuchSubSystem", "No sub system of type %TYPE% was found.");
    throw CNoSuchObjectError(fillIn(text, "%TYPE%", type));
}

P<IBase> CSystem::findSubSystem(const String& type) const {
    const CMutexLocker locker(mutex_);
    const P<IEnum> objects = subSystems_.getEnum(type);
    return objects->hasNext() ? objects->next() : nullptr;
}

P<IEnum> CSystem::getSubSystems(const String& type) const {
    const CMutexLocker locker(mutex_);
    return subSystems_.getEnum(type);
}

// The release of Windows

String CSystem::getOSName() const { return detail::describeRelease(detail::queryRelease()); }
OSVersionInfo CSystem::getOSVersion() const { return detail::toVersionInfo(detail::queryRelease()); }
bool CSystem::isNT() const { return win32::isNT(); }
bool CSystem::isWin98OrLater() const { return isVersionAtLeast(5, 0, 4, 10); }
bool CSystem::isWinMEOrLater() const { return isVersionAtLeast(5, 0, 4, 90); }
bool CSystem::isWin2000OrLater() const { return isVersionAtLeast(5, 0); }
bool CSystem::isWinXPFamily() const { return isNTMajor(5, 1); }
bool CSystem::isWinXPOrLater() const { return isVersionAtLeast(5, 1); }
bool CSystem::isVistaOrLater() const { return isVersionAtLeast(6, 0); }
bool CSystem::isWin7OrLater() const { return isVersionAtLeast(6, 1); }
bool CSystem::isWin8OrLater() const { return isVersionAtLeast(6, 2); }

bool CSystem::isVersionEqual(uint16_t major, uint16_t minor, uint16_t servicePackMajor) {
    return detail::isVersionEqual(major, minor, servicePackMajor);
}

uint32_t CSystem::getDllVersion(const String& name) const { return detail::LibraryVersion::read(name); }
uint32_t CSystem::getShell32Version() const { return shell32Version_.get(); }
uint32_t CSystem::getShlwapiVersion() const { return shlwapiVersion_.get(); }
uint32_t CSystem::getComctl32Version() const { return comctl32Version_.get(); }

bool CSystem::isShell32VersionAtLeast(uint32_t major, uint32_t minor) const {
    return shell32Version_.isAtLeast(major, minor);
}

bool CSystem::isShlwapiVersionAtLeast(uint32_t major, uint32_t minor) const {
    return shlwapiVersion_.isAtLeast(major, minor);
}

bool CSystem::isComctl32VersionAtLeast(uint32_t major, uint32_t minor) const {
    return comctl32Version_.isAtLeast(major, minor);
}

// The process, its user and its machine

uint32_t CSystem::getProcessId() const { return GetCurrentProcessId(); }
P<IURI> CSystem::getExecutableURI() const { return executableURI_; }
String CSystem::getUserName() const { return detail::queryUserName(); }
String CSystem::getLineSeparator() const { return lineSeparator_; }
void CSystem::getMemoryStatus(MemoryStatus& status) const { status = detail::queryMemoryStatus(); }
int32_t CSystem::getProcessorCount() const { return detail::countProcessors(); }
P<IProcessorInformation> CSystem::getProcessorInformation() const { return CProcessorInformation::newInstance(); }
P<IArray> CSystem::getDisplays() const { return CDisplayInformation::listAttached(); }
P<IArray> CSystem::getNetworkAdapters() const { return CNetworkAdapterInformation::list(); }

// Special folders

P<IURI> CSystem::getCurrentFolder() const { return detail::folderPathToURI(detail::queryCurrentPath()); }
P<IURI> CSystem::getWindowsFolder() const { return detail::folderPathToURI(detail::queryWindowsPath()); }
P<IURI> CSystem::getLocalAppDataFolder() const { return detail::findLocalAppDataFolder(*this); }
P<IURI> CSystem::getDesktopFolder() const { return detail::findDesktopFolder(*this); }
P<IURI> CSystem::getSpecialFolder(int32_t kind) const { return detail::findSpecialFolder(*this, kind); }
P<IURI> CSystem::getSpecialFolderShellURI(int32_t kind) const { return detail::findSpecialFolderShellURI(*this, kind); }

// Names and paths

String CSystem::uriToPath(const IURI* uri, bool passOtherSchemes) const {
    return pathes_->uriToWindowsPath(uri, passOtherSchemes);
}

P<IURI> CSystem::pathToURI(const String& path) const { return pathes_->windowsPathToURI(path); }

String CSystem::makeValidFileName(const String& name, const String& replacement) const {
    return detail::makeValidFileName(name, replacement);
}

String CSystem::makeValidPath(const String& path, const String& replacement, bool keepDriveColon) const {
    return detail::makeValidPath(path, replacement, keepDriveColon);
}

P<IURI> CSystem::composeURI(const IURI* item, const IURI* source, const IURI* target) const {
    return detail::composeURI(item, source, target);
}

// Shell items

ITEMIDLIST* CSystem::splitItemIDList(const ITEMIDLIST* list, ITEMIDLIST** last) const {
    return detail::splitItemIDList(*this, list, last);
}

void* CSystem::bindParentFolder(const ITEMIDLIST* list, const IID& iid, ITEMIDLIST** last) const {
    return detail::bindParentFolder(*this, list, iid, last);
}

void* CSystem::getShellFolder(const ITEMIDLIST* list, const IID& iid) const {
    return detail::getShellFolder(*this, list, iid);
}

void* CSystem::getUIObject(const ITEMIDLIST* list, const IID& iid, HWND window) const {
    return detail::getUIObject(*this, list, iid, window);
}

ITEMIDLIST* CSystem::resolveShellLink(const ITEMIDLIST* list, bool fallBack) const {
    return detail::resolveShellLink(*this, list, fallBack);
}

String CSystem::getItemIDListPath(const ITEMIDLIST* list, bool resolveLinks) const {
    return detail::getItemIDListPath(*this, list, resolveLinks);
}

P<IURI> CSystem::getItemIDListURI(const ITEMIDLIST* list, bool resolveLinks) const {
    const String path = getItemIDListPath(list, resolveLinks);
    return path->isNull() ? nullptr : pathToURI(path);
}

IShellFolder* CSystem::getDesktopShellFolder() const { return detail::getDesktopShellFolder(); }
ITEMIDLIST* CSystem::cloneItemIDList(const ITEMIDLIST* list) const { return detail::cloneItemIDList(*this, list); }
void CSystem::freeShellMemory(void* memory) const { CoTaskMemFree(memory); }
void* CSystem::allocShellMemory(uint32_t size) const { return CoTaskMemAlloc(size); }
P<IURI> CSystem::getSpecialFolderPath(int32_t csidl) const { return detail::getSpecialFolderPath(*this, csidl); }
bool CSystem::isRecycleBin(const IURI* uri) const { return detail::isRecycleBin(uriToWindowsPath(uri)); }

// Temporary files and unique names

P<IURI> CSystem::getTempFolder() const { return detail::getTempFolder(); }
void CSystem::deleteTempFiles() { tempFiles_.deleteAll(*this); }

P<IURI> CSystem::createTempFile(const String& prefix, const String& suffix) {
    return tempFiles_.create(*this, prefix, suffix);
}

P<IURI> CSystem::createUniqueFile(const IURI* folder, const String& prefix, const String& suffix) {
    return detail::createUniqueFile(*this, folder, prefix, suffix);
}

P<IURI> CSystem::createTempFolder(const String& prefix, const String& suffix) {
    return createUniqueFolder(getTempFolder().get(), prefix, suffix);
}

P<IURI> CSystem::createUniqueFolder(const IURI* folder, const String& prefix, const String& suffix) {
    return detail::createUniqueFolder(requireURI(folder), prefix, suffix);
}

// Files and folders

IFileSystem& CSystem::fileSystemOf(const IURI* uri) const {
    return isFileURI(uri) ? *fileSystem_ : *getFileSystemManager();
}

bool CSystem::fileExists(const IURI* uri) const {
    return isFileURI(uri) ? pathes_->exists(uri) : getFileSystemManager()->fileExists(uri);
}

bool CSystem::folderExists(const IURI* uri) const {
    return isFileURI(uri) ? detail::folderExists(uri) : getFileSystemManager()->folderExists(uri);
}

uint64_t CSystem::getFileSize(const IURI* uri) const {
    return isFileURI(uri) ? detail::getFileSize(uri) : getFileSystemManager()->getFileSize(uri);
}

P<IFileInformation> CSystem::getFileInformation(const IURI* uri) const {
    return fileSystemOf(uri).getFileInformation(uri);
}

P<IFileTimes> CSystem::getFileTimes(const IURI* uri) const { return CFileTimes::newInstance(uri); }

void CSystem::moveFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) {
    if (isFileURI(source) && isFileURI(destination)) return detail::moveFile(source, destination, overwrite, listener);
    getFileSystemManager()->moveFile(source, destination, overwrite, listener);
}

void CSystem::moveFile(const IURI* source, const IURI* destination, bool overwrite) {
    moveFile(source, destination, overwrite, nullptr);
}

void CSystem::moveFolder(const IURI* source, const IURI* destination, bool overwrite) {
    if (isFileURI(source) && isFileURI(destination)) return detail::moveFolder(source, destination, overwrite);
    if (!getFileSystemManager()->moveFolder(source, destination, overwrite)) {
        detail::throwFolderNotMoved(source, destination);
    }
}

void CSystem::copyFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) {
    fileSystemOf(isFileURI(source) ? destination : source).copyFile(source, destination, overwrite, listener);
}

void CSystem::copyFile(const IURI* source, const IURI* destination, bool overwrite) {
    copyFile(source, destination, overwrite, nullptr);
}

P<IURI> CSystem::copyFileToFolder(const IURI* folder, const IURI* file, IFileCopyListener* listener) {
    return detail::copyFileToFolder(*this, folder, requireURI(file), listener);
}

bool CSystem::deleteFile(const IURI* uri) { return !requireURI(uri)->isEmpty() && fileSystemOf(uri).deleteFile(uri); }
bool CSystem::recycleFile(const IURI* uri) { return fileSystemOf(uri).deleteFile(uri, true); }
bool CSystem::recycleFolder(const IURI* uri) { return fileSystemOf(uri).deleteFolder(uri, true); }

bool CSystem::deleteFolder(const IURI* uri) {
    return !requireURI(uri)->isEmpty() && fileSystemOf(uri).deleteFolder(uri);
}

bool CSystem::deleteFolderTree(const IURI* uri) {
    return !requireURI(uri)->isEmpty() && fileSystemOf(uri).deleteFolderTree(uri);
}

bool CSystem::createFolder(const IURI* uri, bool failIfExists) {
    return fileSystemOf(uri).createFolder(uri, failIfExists);
}

// The user's desktop

void CSystem::shellOpen(const IURI* uri) { detail::shellOpen(uriToPath(uri, true)); }
P<IURI> CSystem::getAssociatedExecutable(const IURI* uri) const { return detail::findOpener(uriToPath(uri)); }
bool CSystem::isTouchInputReady() const { return !isWinXPFamily() && detail::isTouchReady(detail::queryDigitizer()); }

bool CSystem::setExecutionState(uint8_t flags) {
    return SetThreadExecutionState(detail::toWindowsExecutionState(flags)) != 0;
}

}  // namespace kova::win32

namespace kova {

P<ISystem> createSystem() { return win32::CSystem::newInstance(); }

const P<ISystem>& getSystem() { return getService<createSystem>(); }

}  // namespace kova
