#pragma once

#include <kova/core/object/CObject.h>
#include <kova/system/IDisplayInformation.h>
#include <kova/win32/Api.h>

namespace kova::win32 {

class CDisplaySetting : public TObject<CDisplaySetting>, public virtual IDisplaySetting {
public:
    explicit CDisplaySetting(const DEVMODEW& mode) : mode_(mode) {}

    int32_t getWidth() const override { return mode_.dmPelsWidth; }
    int32_t getHeight() const override { return mode_.dmPelsHeight; }
    int32_t getFrequency() const override { return mode_.dmDisplayFrequency; }
    int32_t getBitsPerPixel() const override { return mode_.dmBitsPerPel; }
    int32_t getPositionX() const override { return mode_.dmPosition.x; }
    int32_t getPositionY() const override { return mode_.dmPosition.y; }
    int32_t getLogPixels() const override { return mode_.dmLogPixels; }

private:
    DEVMODEW mode_;
};

class CDisplayInformation : public TObject<CDisplayInformation>, public virtual IDisplayInformation {
public:
    explicit CDisplayInformation(const DISPLAY_DEVICEW& device);

    /// A new object for each device that shows a part of the desktop.
    static P<IArray> listAttached();

    String getDeviceString() const override { return deviceString_; }
    P<IDisplaySetting> getCurrentSetting() const override { return currentSetting_; }
    P<IArray> getSettings() const override { return settings_; }

private:
    String deviceString_;
    P<IDisplaySetting> currentSetting_;
    P<IArray> settings_ = createArray();
};

}  // namespace kova::win32
