#pragma once

#include <kova/text/string/String.h>

#include <cstdint>
#include <span>

// What to make of the facts that a storage device reports. A `descriptor` is a STORAGE_DEVICE_DESCRIPTOR with the texts
// that follow it. It comes from the device, so what does not lie within its bytes counts as absent.
namespace kova::win32::detail {

/// Whether the medium can be taken out, or the device is on a bus from which it can be unplugged.
bool isRemovableDevice(std::span<const uint8_t> descriptor);

/// The serial number without the padding around it, not yet decoded; empty if there is none.
String serialNumberIn(std::span<const uint8_t> descriptor);

/// The location of a volume, from the class of its parent device and the location text of that one's parent. It is
/// empty unless the first is a disk and the second says something.
String chooseDeviceLocation(const String& diskClass, const String& location);

}  // namespace kova::win32::detail
