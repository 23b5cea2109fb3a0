#include <kova/system/win32/CDisplayInformation.h>

namespace kova::win32 {

namespace {

/// Null if the device has no such mode.
P<IDisplaySetting> querySetting(const DISPLAY_DEVICEW& device, DWORD index) {
    DEVMODEW mode{};
    mode.dmSize = sizeof mode;
    return EnumDisplaySettingsW(device.DeviceName, index, &mode) ? CDisplaySetting::newInstance(mode) : nullptr;
}

}  // namespace

CDisplayInformation::CDisplayInformation(const DISPLAY_DEVICEW& device)
    : deviceString_(makeWCharString(device.DeviceString).trim()) {
    for (DWORD index = 0; const P<IDisplaySetting> setting = querySetting(device, index); ++index) {
        settings_->add(setting.get());
    }
    currentSetting_ = querySetting(device, ENUM_CURRENT_SETTINGS);
    if (!currentSetting_) currentSetting_ = CDisplaySetting::newInstance(DEVMODEW{});
}

P<IArray> CDisplayInformation::listAttached() {
    P<IArray> displays = createArray();
    DISPLAY_DEVICEW device{};
    device.cb = sizeof device;
    for (DWORD index = 0; EnumDisplayDevicesW(nullptr, index, &device, EDD_GET_DEVICE_INTERFACE_NAME); ++index) {
        if (device.StateFlags & DISPLAY_DEVICE_ATTACHED_TO_DESKTOP) displays->add(newInstance(device).get());
    }
    return displays;
}

}  // namespace kova::win32
