#pragma once

#include <kova/core/containers/IEnum.h>
#include <kova/core/object/CObject.h>
#include <kova/text/string/String.h>
#include <kova/win32/Api.h>

#include <cstdint>

namespace kova::win32 {

/// The volume functions that a release of Windows may lack; each is then null.
struct VolumeFunctions {
    /// Those of the running release.
    static VolumeFunctions find();

    decltype(&GetDiskFreeSpaceExW) getDiskFreeSpaceEx = nullptr;
    decltype(&GetVolumeNameForVolumeMountPointW) getVolumeName = nullptr;
    decltype(&GetVolumePathNameW) getVolumePathName = nullptr;
    decltype(&FindFirstVolumeW) findFirstVolume = nullptr;
    decltype(&FindNextVolumeW) findNextVolume = nullptr;
    decltype(&FindVolumeClose) findVolumeClose = nullptr;
    decltype(&GetVolumePathNamesForVolumeNameW) getVolumePathNames = nullptr;
};

/// Asks Windows about volumes and drives, by their paths. It never changes, so any thread may use it.
///
/// A root is a drive's root, a share, a folder at which a volume is mounted, or a GUID path: "\\?\Volume{...}\".
/// Enumerators deliver strings, in Windows' order. What throws, throws as `throwSystemError` does.
class CVolumeManager : public TObject<CVolumeManager> {
public:
    explicit CVolumeManager(const VolumeFunctions& functions = VolumeFunctions::find()) : functions_(functions) {}

    /// Whether volumes have GUID paths.
    bool hasVolumeAPI() const { return functions_.getVolumeName != nullptr; }

    /// The root of the volume that holds a path; the null string if Windows names none.
    String getVolumePathName(const String& path) const;

    /// The GUID path of a root; the null string if Windows names none. `status` receives its reason.
    String getVolumeGUIDName(const String& root, DWORD* status = nullptr) const;

    /// Throws if the volume cannot be asked.
    String getVolumeLabel(const String& root) const;

    /// The free bytes for the caller and in all, for each output that is not null. Throws if they cannot be read.
    void getDiskFreeSpace(const String& root, uint64_t* available, uint64_t* totalFree) const;

    /// Each answers for the drive whose letter starts `path`, after any blanks and one "/".
    uint32_t getDriveType(const String& path) const;
    bool isRemoteDrive(const String& path) const { return getDriveType(path) == DRIVE_REMOTE; }
    bool isCDROMDrive(const String& path) const { return getDriveType(path) == DRIVE_CDROM; }

    /// Each asks the device behind such a drive, and throws as `getStorageProperties` does.
    bool isRemovable(const String& path) const;
    String getSerialNumber(const String& path) const;

    /// The GUID paths of all volumes; null where Windows cannot list them.
    P<IConstEnum> enumerateVolumes() const;

    /// The roots of all drives. Throws if they cannot be read.
    P<IConstEnum> getLogicalDriveStrings() const;

    /// The roots at which a volume is mounted; null where Windows cannot list them. Throws if it fails to.
    P<IConstEnum> getVolumePathNames(const String& guidPath) const;

    /// Fills `buffer` with the STORAGE_DEVICE_DESCRIPTOR of a drive, and the rest of it with zeros.
    /// Throws CError if the letter is not in upper case or the device does not answer.
    static void getStorageProperties(const String& path, void* buffer, uint32_t size);

    /// The text with a "\" at its end, in place of a "/" if it has that.
    static String addTrailingBackslash(const String& text);

    /// Some devices report their serial number as the hexadecimal digits of 16-bit words with swapped bytes. This gives
    /// the printable text that such digits stand for, or else `text`; either without blanks at its ends.
    static String decodeSerialNumber(const String& text);

private:
    VolumeFunctions functions_;
};

}  // namespace kova::win32
