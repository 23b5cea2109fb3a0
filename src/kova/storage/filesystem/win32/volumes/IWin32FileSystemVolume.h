#pragma once

#include <kova/storage/filesystem/IFileSystemVolume.h>

namespace kova::win32 {

/// What Windows adds to a volume. An operation that takes a URI answers for that URI's drive, whichever volume is
/// asked, and gives false or 0 for a URI without one.
class IWin32FileSystemVolume : public virtual IFileSystemVolume {
public:
    /// The free bytes that the calling user may use.
    virtual uint64_t getFreeBytesAvailable() const = 0;

    /// Whether the medium can be taken out or the device unplugged.
    /// Throws CError if the device cannot be asked, or the drive's letter is not in upper case.
    virtual bool isRemovable(const IURI* uri) const = 0;

    /// True for a network drive, and for every URI with a host.
    virtual bool isRemote(const IURI* uri) const = 0;

    virtual bool isCDROM(const IURI* uri) const = 0;

    /// DRIVE_FIXED or one of its relatives.
    virtual uint32_t getDriveType(const IURI* uri) const = 0;
};

}  // namespace kova::win32
