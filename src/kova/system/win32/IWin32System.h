#pragma once

#include <kova/system/ISystem.h>
#include <kova/win32/Api.h>

#include <shtypes.h>

struct IShellFolder;

namespace kova::win32 {

/// Sees the messages that the system's loop takes from the queue, before their windows do.
class IWin32SystemMessageHandler : public virtual IBase {
public:
    /// True consumes the message: it is neither translated nor dispatched.
    virtual bool handleMessage(const MSG* message) = 0;
};

/// What the system service offers to Windows code: `checkedCast<IWin32System>(getSystem().get())`.
class IWin32System : public virtual ISystem {
public:
    /// Loads a library and asks its DllGetVersion. The major version is in the high 16 bits and the minor one in the
    /// low; 0 if either step fails.
    virtual uint32_t getDllVersion(const String& name) const = 0;

    /// Each is read once. A library that tells no version has 4.0.
    virtual uint32_t getShell32Version() const = 0;
    virtual uint32_t getShlwapiVersion() const = 0;
    virtual uint32_t getComctl32Version() const = 0;
    virtual bool isShell32VersionAtLeast(uint32_t major, uint32_t minor) const = 0;
    virtual bool isShlwapiVersionAtLeast(uint32_t major, uint32_t minor) const = 0;
    virtual bool isComctl32VersionAtLeast(uint32_t major, uint32_t minor) const = 0;

    // The shell's items, by their absolute item ID lists; a null list throws CInvalidArgError. Where Windows fails, the
    // result is null. The caller releases each interface that it gets, and gives each list to `freeShellMemory`.

    /// A new list of all records but the last; `last`, if given, receives a new list of that one. Of the empty list
    /// both are empty.
    virtual ITEMIDLIST* splitItemIDList(const ITEMIDLIST* list, ITEMIDLIST** last = nullptr) const = 0;

    /// An interface of the item's folder. `last` is filled as by `splitItemIDList`, but is null if the result is.
    virtual void* bindParentFolder(const ITEMIDLIST* list, const IID& iid, ITEMIDLIST** last = nullptr) const = 0;

    /// An interface of the folder that the list names.
    virtual void* getShellFolder(const ITEMIDLIST* list, const IID& iid) const = 0;

    /// An interface that acts on the item, such as its context menu. `window` owns any dialog.
    virtual void* getUIObject(const ITEMIDLIST* list, const IID& iid, HWND window = nullptr) const = 0;

    /// A new list of a shortcut's target. Without a target, null or, with `fallBack`, a copy of `list`.
    virtual ITEMIDLIST* resolveShellLink(const ITEMIDLIST* list, bool fallBack) const = 0;

    /// The root of the shell's namespace.
    virtual IShellFolder* getDesktopShellFolder() const = 0;

    /// The path or the "file" URI of the item or, with `resolveLinks`, of a shortcut's target; null if it has none.
    /// It ends with a separator if the shell can open the item as a folder.
    virtual String getItemIDListPath(const ITEMIDLIST* list, bool resolveLinks = false) const = 0;
    virtual P<IURI> getItemIDListURI(const ITEMIDLIST* list, bool resolveLinks = false) const = 0;

    /// A new list with the same records.
    virtual ITEMIDLIST* cloneItemIDList(const ITEMIDLIST* list) const = 0;

    /// The shell's allocator. Freeing null does nothing.
    virtual void freeShellMemory(void* memory) const = 0;
    virtual void* allocShellMemory(uint32_t size) const = 0;

    /// The release of Windows. Windows 2000 counts as later than 98 and ME; the XP family is NT 5.1 and 5.2.
    virtual bool isNT() const = 0;
    virtual bool isWin98OrLater() const = 0;
    virtual bool isWinMEOrLater() const = 0;
    virtual bool isWin2000OrLater() const = 0;
    virtual bool isWinXPFamily() const = 0;
    virtual bool isWinXPOrLater() const = 0;
    virtual bool isVistaOrLater() const = 0;
    virtual bool isWin7OrLater() const = 0;
    virtual bool isWin8OrLater() const = 0;

    /// The "file" URI of the folder of a CSIDL, or its "shellid" URI if it has no path; null if there is no such
    /// folder.
    virtual P<IURI> getSpecialFolderPath(int32_t csidl) const = 0;

    /// Whether the shell takes a "file" URI's folder for a recycle bin. Throws as `uriToWindowsPath` does.
    virtual bool isRecycleBin(const IURI* uri) const = 0;
};

}  // namespace kova::win32
