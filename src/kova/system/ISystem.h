#pragma once

#include <kova/core/containers/IArray.h>
#include <kova/storage/filesystem/IFileInformation.h>
#include <kova/system/IProcessorInformation.h>
#include <kova/system/workers/IWorker.h>
#include <kova/text/uri/IURI.h>

#include <cstdint>

namespace kova {

class IFileCopyListener;
class TCallbackList;

/// A task that is posted to the system's loop.
class IAction : public virtual IBase {
public:
    /// Runs once, on the loop's thread.
    virtual void execute() = 0;
};

/// Hears from the system's message loop, on the thread that runs it.
class IWorkLoopListener : public virtual IBase {
public:
    /// The loop's message queue has run empty. The system's mutex is held during the call.
    virtual void onWorkLoopIdle() = 0;
};

/// The release of Windows, as it shows itself to this program.
struct OSVersionInfo {
    uint32_t major = 0;
    uint32_t minor = 0;  ///< 3 on Windows 8.1, also where that poses as Windows 8.
    uint32_t build = 0;
    uint32_t platformId = 0;
    uint32_t servicePackMajor = 0;
    uint32_t servicePackMinor = 0;
    bool isNT = false;
    String name;  ///< As `ISystem::getOSName` gives it.
};

/// The process's address space and the machine's memory, in bytes.
struct MemoryStatus {
    uint64_t totalVirtual = 0;
    uint64_t availVirtual = 0;
    uint64_t totalPhys = 0;
    uint64_t availPhys = 0;
};

/// The kinds of `ISystem::getSpecialFolder`.
enum FolderKind : int32_t {
    FolderDocuments,
    FolderMusic,
    FolderVideos,
    FolderPictures,
    FolderPersonal,  ///< The documents again.
    FolderStartup,
    FolderCommonPictures,
    FolderCommonVideos,
    FolderCommonMusic,
    FolderProfile,
    FolderNetwork,
    FolderComputer,
};

/// The flags of `ISystem::setExecutionState`.
enum ExecutionState : uint8_t {
    ExecutionContinuous = 2,  ///< The state lasts until the next call with this flag.
    ExecutionDisplayRequired = 4,
    ExecutionSystemRequired = 8,
};

/// The program's surroundings, and the loop of its main thread.
///
/// The thread that first calls `getSystem` owns the loop: `run`, `pumpMessage`, `work`, `childChanged` and
/// `setMessageWindowEnabled` belong to it. Any thread may call the rest, unless an operation says otherwise.
///
/// A timer makes the loop take a work step, which is `work`: it runs the workers, dispatches the waiting messages, runs
/// the posted actions and, if there was a message or an action, calls the loop callbacks. The timer follows the
/// workers' period, as of the last `childChanged`: 100 ms without one, and at least 20 ms.
///
/// An exception from a worker, action, callback or listener comes out of `run`, `pumpMessage` or `work` unchanged, and
/// the loop can be used again.
class ISystem : public virtual IWorkerManager {
public:
    virtual uint32_t getProcessId() const = 0;

    /// Such as "Microsoft Windows 7 Ultimate Edition Service Pack 1 (build 7601), 64-bit". Releases after Windows 8.1
    /// have no product name.
    virtual String getOSName() const = 0;
    /// The numbers are all 0 if Windows does not answer.
    virtual OSVersionInfo getOSVersion() const = 0;

    /// Fills the record; with zeros if Windows does not answer.
    virtual void getMemoryStatus(MemoryStatus& status) const = 0;

    /// The number of logical processors.
    virtual int32_t getProcessorCount() const = 0;

    /// A new description of the processor.
    virtual P<IProcessorInformation> getProcessorInformation() const = 0;

    /// The callbacks that the loop calls, with the system's mutex held, when its queue has run empty and after a work
    /// step that did something. The list belongs to the loop's thread.
    virtual TCallbackList& getLoopCallbacks() = 0;

    /// Opens a document or an address, or starts a program, as the shell's "open" does. A failure is not reported.
    virtual void shellOpen(const IURI* uri) = 0;

    /// Holds a reference to an object under a type name, whose case is ignored. Throws CInvalidArgError if either is
    /// null. For the next four operations, the null name stands for every type.
    virtual void addSubSystem(const String& type, IBase* object) = 0;

    /// False if the object is not held under that type.
    virtual bool removeSubSystem(const String& type, const IBase* object) = 0;

    /// The oldest object of a type. Where there is none, the first throws CNoSuchObjectError and the second gives null.
    virtual P<IBase> getSubSystem(const String& type) const = 0;
    virtual P<IBase> findSubSystem(const String& type) const = 0;

    /// The objects of a type, oldest first. The enumerator sees later changes, so no other thread may make one
    /// meanwhile.
    virtual P<IEnum> getSubSystems(const String& type) const = 0;

    /// The process's program, not this module; the same object each time. Null if no URI can name its path.
    virtual P<IURI> getExecutableURI() const = 0;

    /// The program that opens a file; null if Windows knows none.
    virtual P<IURI> getAssociatedExecutable(const IURI* uri) const = 0;

    /// Where the shell has no answer, each takes what Explorer noted in the registry, the first finally the roaming
    /// folder. Null if there is none. Like every folder's URI, the result ends in "/".
    virtual P<IURI> getLocalAppDataFolder() const = 0;
    virtual P<IURI> getDesktopFolder() const = 0;

    /// Throws CError if Windows fails.
    virtual P<IURI> getCurrentFolder() const = 0;

    /// As "DOMAIN\user". Throws CError if Windows fails.
    virtual String getUserName() const = 0;

    /// The "file" URI of a FolderKind, or its "shellid" URI if it has no path. The documents stand in for a folder that
    /// is missing and a kind that is unknown; null if they are missing too.
    virtual P<IURI> getSpecialFolder(int32_t kind) const = 0;

    /// The "shellid" URI of a FolderKind, with the same stand-in. FolderCommonMusic gives a "file" URI where it has a
    /// path, and FolderNetwork and FolderComputer give the documents.
    virtual P<IURI> getSpecialFolderShellURI(int32_t kind) const = 0;

    /// Throws CError if Windows fails.
    virtual P<IURI> getWindowsFolder() const = 0;

    /// The folder for temporary files; its URI ends with "/".
    virtual P<IURI> getTempFolder() const = 0;

    /// A unique file in that folder, which stays until `deleteTempFiles` is called.
    virtual P<IURI> createTempFile(const String& prefix, const String& suffix) = 0;

    /// Deletes those of the temporary files that still exist, and forgets them all unless one throws.
    virtual void deleteTempFiles() = 0;

    /// Creates an empty file whose name has eight random hexadecimal digits between `prefix` and `suffix`, and first
    /// its folder if that is missing. Throws CFileNotFoundError or CError after 10,000 tries.
    virtual P<IURI> createUniqueFile(const IURI* folder, const String& prefix, const String& suffix) = 0;

    /// Creates a folder with such a name in the folder for temporary files. `deleteTempFiles` leaves it.
    virtual P<IURI> createTempFolder(const String& prefix, const String& suffix) = 0;
    /// The same in `folder`, which must exist.
    virtual P<IURI> createUniqueFolder(const IURI* folder, const String& prefix, const String& suffix) = 0;

    /// Carriage return and line feed.
    virtual String getLineSeparator() const = 0;

    /// From here to `createFolder`, the system serves "file" URIs itself, and those of folders need no trailing slash.
    /// Any other URI goes to the file-system manager, whose contracts then hold.
    virtual bool fileExists(const IURI* uri) const = 0;
    virtual bool folderExists(const IURI* uri) const = 0;

    /// Each throws CFileNotFoundError if there is no such file.
    virtual uint64_t getFileSize(const IURI* uri) const = 0;
    virtual P<IFileInformation> getFileInformation(const IURI* uri) const = 0;

    /// Renames a file, or moves it to another volume. The listener hears of the start and the end, and cannot stop it.
    /// A destination that is overwritten is deleted for good once the source has its place. Throws CFileNotFoundError
    /// for a missing source, and CFileError if the move fails, which leaves both files as they were.
    virtual void moveFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) = 0;
    virtual void moveFile(const IURI* source, const IURI* destination, bool overwrite) = 0;

    /// The same for a folder, within one volume. Throws CFileError whenever the source stays, as it does if one folder
    /// lies in the other.
    virtual void moveFolder(const IURI* source, const IURI* destination, bool overwrite) = 0;

    /// As `IFileSystem::copyFile`.
    virtual void copyFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) = 0;
    virtual void copyFile(const IURI* source, const IURI* destination, bool overwrite) = 0;

    /// Fetches a file of another file system into `folder`, which is created, and returns the copy's URI. The copy has
    /// the file's name, made valid, or one like "name-123.ext" if that is taken. A "file" URI is only cloned.
    /// Null if the file system has no object for the file, or the listener stops the copy, of which a part then stays.
    virtual P<IURI> copyFileToFolder(const IURI* folder, const IURI* file, IFileCopyListener* listener = nullptr) = 0;

    /// As the deletes of IFileSystem: for good, or into the recycle bin.
    virtual bool deleteFile(const IURI* uri) = 0;
    virtual bool recycleFile(const IURI* uri) = 0;
    virtual bool deleteFolder(const IURI* uri) = 0;
    virtual bool deleteFolderTree(const IURI* uri) = 0;
    virtual bool recycleFolder(const IURI* uri) = 0;

    /// As `IFileSystem::createFolder`.
    virtual bool createFolder(const IURI* uri, bool failIfExists = false) = 0;

    /// Dispatches the thread's messages until `quit` is called or WM_QUIT arrives. Whenever the queue has run empty it
    /// calls the loop callbacks and then the work-loop listeners, and sleeps until the next message.
    virtual void run() = 0;

    /// Waits for one message and dispatches it, with the system's mutex held.
    virtual void pumpMessage() = 0;

    /// Holds an action until the next work step, which runs them in the order of posting. It does not wake the loop.
    /// Actions that are still waiting at teardown are dropped.
    virtual void postAction(IAction* action) = 0;

    /// Makes `run` return, now and ever after.
    virtual void quit() = 0;
    virtual bool isQuitRequested() const = 0;

    /// A number that is only kept for the program; 0 at first.
    virtual void setExitCode(int32_t code) = 0;
    virtual int32_t getExitCode() const = 0;

    /// As `IPathes::uriToWindowsPath` and `IPathes::windowsPathToURI`.
    virtual String uriToPath(const IURI* uri, bool passOtherSchemes = false) const = 0;
    virtual P<IURI> pathToURI(const String& path) const = 0;

    /// Whether a built-in or multi-touch digitizer is ready for input.
    virtual bool isTouchInputReady() const = 0;

    /// Closes the hidden window and its timer and, if `enabled`, makes new ones. Without them there are no ticks, and
    /// `quit` wakes no loop.
    virtual void setMessageWindowEnabled(bool enabled) = 0;

    /// Listeners are called oldest first, once for each entry. The first form takes no reference, so its listener must
    /// be removed before it is destroyed. Removing takes out one entry, and tells whether there was one.
    virtual void addWorkLoopListener(IWorkLoopListener* listener) = 0;
    virtual void addStrongWorkLoopListener(IWorkLoopListener* listener) = 0;
    virtual bool removeWorkLoopListener(IWorkLoopListener* listener) = 0;

    /// A new IDisplayInformation for each device that shows a part of the desktop.
    virtual P<IArray> getDisplays() const = 0;

    /// A new INetworkAdapterInformation for each Ethernet or wireless adapter, connected or not; none if Windows fails.
    virtual P<IArray> getNetworkAdapters() const = 0;

    /// The times of a file or folder on a disk; all 0 if it cannot be reached.
    virtual P<IFileTimes> getFileTimes(const IURI* uri) const = 0;

    /// `name` with `replacement` for each of <>:"/\|?*, tab, line feed and carriage return. The null string as the
    /// replacement gives their escapes, such as "%3A".
    virtual String makeValidFileName(const String& name, const String& replacement = null) const = 0;

    /// The same, but slashes stay, and with `keepDriveColon` so does the colon of "C:" or "/C:".
    virtual String makeValidPath(const String& path, const String& replacement = null,
                                 bool keepDriveColon = false) const = 0;

    /// Keeps the machine or its display awake for the calling thread, as the ExecutionState flags ask; other bits are
    /// ignored. False if Windows refuses.
    virtual bool setExecutionState(uint8_t flags) = 0;

    /// The place in the folder `target` that matches that of `item` in the folder `source`; a relative item is that
    /// place already. On the way into a "file" folder from another scheme the names are made valid: "a:b" becomes
    /// "a_3Ab". The fragment of a "wpd" or "wmd" target stays.
    /// Null if the item is empty, a folder is not an absolute URI ending in "/", or the result lies outside `target`.
    virtual P<IURI> composeURI(const IURI* item, const IURI* source, const IURI* target) const = 0;
};

const P<ISystem>& getSystem();
P<ISystem> createSystem();

inline String uriToPath(const IURI* uri, bool passOtherSchemes = false) {
    return getSystem()->uriToPath(uri, passOtherSchemes);
}

inline P<IURI> pathToURI(const String& path) { return getSystem()->pathToURI(path); }

}  // namespace kova
