#pragma once

#include <kova/core/containers/IEnum.h>
#include <kova/text/uri/IURI.h>

#include <cstdint>

namespace kova {

/// One mounted volume. It keeps nothing but its name and asks afresh at every call, so any thread may use it.
/// Where the volume is missing or cannot be asked, an operation throws CFileNotFoundError or CError.
class IFileSystemVolume : public virtual IBase {
public:
    /// The text from which `IFileSystem::getVolumeByID` finds the volume again.
    virtual String getID() const = 0;

    /// Empty if the volume has none.
    virtual String getLabel() const = 0;

    /// The URIs of the folders at which the volume is mounted.
    virtual P<IConstEnum> getMountPoints() const = 0;

    /// The free bytes, whoever may use them.
    virtual uint64_t getTotalFreeBytes() const = 0;

    /// Where the device that holds the volume's disk is attached; empty if that is not known. Never throws.
    virtual String getDeviceLocation() const = 0;

    /// The serial number of the device behind the drive of `uri`, which need not be this volume's: empty if the device
    /// reports none, and the null string if the URI has no drive. Throws CURITypeNotSupportedError for a foreign URI.
    virtual String getSerialNumber(const IURI* uri) const = 0;
};

}  // namespace kova
