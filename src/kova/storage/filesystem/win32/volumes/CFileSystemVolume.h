#pragma once

#include <kova/storage/filesystem/win32/volumes/CVolumeManager.h>
#include <kova/storage/filesystem/win32/volumes/IWin32FileSystemVolume.h>

namespace kova::win32 {

/// What starts the id of a Windows volume. Its GUID path follows or, where it has none, its root.
inline constexpr const wchar_t* VolumeIDPrefix = L"osfs:";

class CFileSystemVolume : public TObject<CFileSystemVolume>, public virtual IWin32FileSystemVolume {
public:
    /// Asks nothing of Windows, so a volume that does not exist shows only when it is used.
    explicit CFileSystemVolume(const String& idOrRoot, const CVolumeManager& volumes = CVolumeManager());

    /// The path of the drive or share of a "file" or "shellid" URI; the null string for any other, or without one.
    static String rootPathOfURI(const IURI* uri);

    String getID() const override;
    String getLabel() const override;
    P<IConstEnum> getMountPoints() const override;
    uint64_t getTotalFreeBytes() const override;
    String getDeviceLocation() const override;
    String getSerialNumber(const IURI* uri) const override;

    uint64_t getFreeBytesAvailable() const override;
    bool isRemovable(const IURI* uri) const override;
    bool isRemote(const IURI* uri) const override;
    bool isCDROM(const IURI* uri) const override;
    uint32_t getDriveType(const IURI* uri) const override;

private:
    String root_;
    CVolumeManager volumes_;
};

}  // namespace kova::win32
