#pragma once

#include <kova/system/ISystem.h>
#include <kova/win32/Api.h>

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
};

}  // namespace kova::win32
