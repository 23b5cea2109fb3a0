#include <kova/storage/filesystem/win32/volumes/detail/StorageDevice.h>
#include <kova/win32/Api.h>

#include <algorithm>
#include <cstring>

#include <winioctl.h>

namespace kova::win32::detail {

namespace {

// The headers for Windows XP lack these two.
constexpr int busTypeSd = 12;
constexpr int busTypeMmc = 13;

STORAGE_DEVICE_DESCRIPTOR headerOf(std::span<const uint8_t> descriptor) {
    STORAGE_DEVICE_DESCRIPTOR header = {};
    if (descriptor.size() >= sizeof header) std::memcpy(&header, descriptor.data(), sizeof header);
    return header;
}

}  // namespace

bool isRemovableDevice(std::span<const uint8_t> descriptor) {
    constexpr int pluggable[] = {BusType1394, BusTypeFibre, BusTypeUsb, busTypeSd, busTypeMmc};
    const STORAGE_DEVICE_DESCRIPTOR header = headerOf(descriptor);
    return header.RemovableMedia || std::ranges::count(pluggable, header.BusType) > 0;
}

String serialNumberIn(std::span<const uint8_t> descriptor) {
    const DWORD offset = headerOf(descriptor).SerialNumberOffset;
    if (offset == 0 || offset >= descriptor.size()) return String::empty();
    const std::span<const uint8_t> rest = descriptor.subspan(offset);
    if (std::ranges::find(rest, 0) == rest.end()) return String::empty();

    String serial = makeCPString(reinterpret_cast<const char*>(rest.data())).trim();
    while (!serial->isEmpty() && serial->getChar(0) < ' ') serial = serial.substring(1);
    return serial;
}

String chooseDeviceLocation(const String& diskClass, const String& location) {
    return diskClass->equalsIgnoreCase("DiskDrive") && location->getLength() > 3 ? location : String::empty();
}

}  // namespace kova::win32::detail
