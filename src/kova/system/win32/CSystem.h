#pragma once

#include <kova/core/containers/CPartitionedBucket.h>
#include <kova/core/threading/CMutex.h>
#include <kova/core/threading/TCallback.h>
#include <kova/storage/filesystem/IFileSystem.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/system/win32/CWindowTimer.h>
#include <kova/system/win32/IWin32System.h>
#include <kova/system/win32/detail/ActionQueue.h>
#include <kova/system/win32/detail/LibraryVersion.h>
#include <kova/system/win32/detail/MessageLoop.h>
#include <kova/system/win32/detail/UniqueNames.h>
#include <kova/system/workers/CWorkerManager.h>

namespace kova::win32 {

/// The system service: a thin face over the units in detail/. Making one switches off Windows' message boxes for
/// missing files and drives, and seeds `rand`.
class CSystem : public TObject<CSystem, CWorkerManager>,
                public virtual IWin32System,
                public CWindowTimer::ITimerListener {
public:
    CSystem();
    ~CSystem() override;

    /// Offers a message to the handlers, newest first, and tells whether one consumed it.
    virtual bool dispatchMessage(const MSG* message);

    /// Handlers are held without a reference. The list belongs to the loop's thread.
    void addMessageHandler(IWin32SystemMessageHandler* handler) { messageHandlers_.add(handler); }
    bool removeMessageHandler(IWin32SystemMessageHandler* handler) { return messageHandlers_.remove(handler); }

    /// Whether Windows confirms exactly this release, which need not be the one that it reports.
    static bool isVersionEqual(uint16_t major, uint16_t minor, uint16_t servicePackMajor);

    // IWorker and IWorkerManager
    void work() override;
    uint64_t getLastWorkTime() const override;
    int32_t getPeriod() const override;
    void addParent(IWorkerManager* parent) override;
    bool removeParent(IWorkerManager* parent) override;
    void addWorker(IWorker* worker) override;
    void addStrongWorker(IWorker* worker) override;
    void removeWorker(IWorker* worker) override;
    void childChanged(IWorker* child) override;

    // ISystem
    uint32_t getProcessId() const override;
    String getOSName() const override;
    OSVersionInfo getOSVersion() const override;
    void getMemoryStatus(MemoryStatus& status) const override;
    int32_t getProcessorCount() const override;
    P<IProcessorInformation> getProcessorInformation() const override;
    TCallbackList& getLoopCallbacks() override;
    void shellOpen(const IURI* uri) override;
    void addSubSystem(const String& type, IBase* object) override;
    bool removeSubSystem(const String& type, const IBase* object) override;
    P<IBase> getSubSystem(const String& type) const override;
    P<IBase> findSubSystem(const String& type) const override;
    P<IEnum> getSubSystems(const String& type) const override;
    P<IURI> getExecutableURI() const override;
    P<IURI> getAssociatedExecutable(const IURI* uri) const override;
    P<IURI> getLocalAppDataFolder() const override;
    P<IURI> getDesktopFolder() const override;
    P<IURI> getCurrentFolder() const override;
    String getUserName() const override;
    P<IURI> getSpecialFolder(int32_t kind) const override;
    P<IURI> getSpecialFolderShellURI(int32_t kind) const override;
    P<IURI> getWindowsFolder() const override;
    P<IURI> getTempFolder() const override;
    P<IURI> createTempFile(const String& prefix, const String& suffix) override;
    void deleteTempFiles() override;
    P<IURI> createUniqueFile(const IURI* folder, const String& prefix, const String& suffix) override;
    P<IURI> createTempFolder(const String& prefix, const String& suffix) override;
    P<IURI> createUniqueFolder(const IURI* folder, const String& prefix, const String& suffix) override;
    String getLineSeparator() const override;
    bool fileExists(const IURI* uri) const override;
    bool folderExists(const IURI* uri) const override;
    uint64_t getFileSize(const IURI* uri) const override;
    P<IFileInformation> getFileInformation(const IURI* uri) const override;
    void moveFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) override;
    void moveFile(const IURI* source, const IURI* destination, bool overwrite) override;
    void moveFolder(const IURI* source, const IURI* destination, bool overwrite) override;
    void copyFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) override;
    void copyFile(const IURI* source, const IURI* destination, bool overwrite) override;
    P<IURI> copyFileToFolder(const IURI* folder, const IURI* file, IFileCopyListener* listener = nullptr) override;
    bool deleteFile(const IURI* uri) override;
    bool recycleFile(const IURI* uri) override;
    bool deleteFolder(const IURI* uri) override;
    bool deleteFolderTree(const IURI* uri) override;
    bool recycleFolder(const IURI* uri) override;
    bool createFolder(const IURI* uri, bool failIfExists = false) override;
    void run() override;
    void pumpMessage() override;
    void postAction(IAction* action) override;
    void quit() override;
    bool isQuitRequested() const override;
    void setExitCode(int32_t code) override;
    int32_t getExitCode() const override;
    String uriToPath(const IURI* uri, bool passOtherSchemes = false) const override;
    P<IURI> pathToURI(const String& path) const override;
    bool isTouchInputReady() const override;
    void setMessageWindowEnabled(bool enabled) override;
    void addWorkLoopListener(IWorkLoopListener* listener) override;
    void addStrongWorkLoopListener(IWorkLoopListener* listener) override;
    bool removeWorkLoopListener(IWorkLoopListener* listener) override;
    P<IArray> getDisplays() const override;
    P<IArray> getNetworkAdapters() const override;
    P<IFileTimes> getFileTimes(const IURI* uri) const override;
    String makeValidFileName(const String& name, const String& replacement = null) const override;
    String makeValidPath(const String& path, const String& replacement = null,
                         bool keepDriveColon = false) const override;
    bool setExecutionState(uint8_t flags) override;
    P<IURI> composeURI(const IURI* item, const IURI* source, const IURI* target) const override;

    // IWin32System
    uint32_t getDllVersion(const String& name) const override;
    uint32_t getShell32Version() const override;
    uint32_t getShlwapiVersion() const override;
    uint32_t getComctl32Version() const override;
    bool isShell32VersionAtLeast(uint32_t major, uint32_t minor) const override;
    bool isShlwapiVersionAtLeast(uint32_t major, uint32_t minor) const override;
    bool isComctl32VersionAtLeast(uint32_t major, uint32_t minor) const override;
    ITEMIDLIST* splitItemIDList(const ITEMIDLIST* list, ITEMIDLIST** last = nullptr) const override;
    void* bindParentFolder(const ITEMIDLIST* list, const IID& iid, ITEMIDLIST** last = nullptr) const override;
    void* getShellFolder(const ITEMIDLIST* list, const IID& iid) const override;
    void* getUIObject(const ITEMIDLIST* list, const IID& iid, HWND window = nullptr) const override;
    ITEMIDLIST* resolveShellLink(const ITEMIDLIST* list, bool fallBack) const override;
    IShellFolder* getDesktopShellFolder() const override;
    String getItemIDListPath(const ITEMIDLIST* list, bool resolveLinks = false) const override;
    P<IURI> getItemIDListURI(const ITEMIDLIST* list, bool resolveLinks = false) const override;
    ITEMIDLIST* cloneItemIDList(const ITEMIDLIST* list) const override;
    void freeShellMemory(void* memory) const override;
    void* allocShellMemory(uint32_t size) const override;
    bool isNT() const override;
    bool isWin98OrLater() const override;
    bool isWinMEOrLater() const override;
    bool isWin2000OrLater() const override;
    bool isWinXPFamily() const override;
    bool isWinXPOrLater() const override;
    bool isVistaOrLater() const override;
    bool isWin7OrLater() const override;
    bool isWin8OrLater() const override;
    P<IURI> getSpecialFolderPath(int32_t csidl) const override;
    bool isRecycleBin(const IURI* uri) const override;

    // ITimerListener
    void onTimer(CWindowTimer* timer) override;

private:
    void noteWorkTime();
    void runWorkers();
    IFileSystem& fileSystemOf(const IURI* uri) const;

    P<IPathes> pathes_ = getPathes();
    CMutex mutex_;
    TFrailArray<IWin32SystemMessageHandler> messageHandlers_;
    detail::MessageLoop loop_{mutex_, loopCallbacks_, [this](const MSG* message) { return dispatchMessage(message); }};
    detail::LibraryVersion shell32Version_{L"shell32.dll"};
    detail::LibraryVersion shlwapiVersion_{L"shlwapi.dll"};
    detail::LibraryVersion comctl32Version_{L"comctl32.dll"};
    CPartitionedBucket subSystems_;
    int32_t exitCode_ = 0;
    detail::ActionQueue actions_{mutex_};
    detail::TempFiles tempFiles_;
    P<IURI> executableURI_;
    String lineSeparator_ = L"\r\n";
    TCallbackList loopCallbacks_;
    P<IFileSystem> fileSystem_;  ///< The system's own, so that "file" URIs never wait for the manager's lock.
};

}  // namespace kova::win32
