#pragma once

#include <kova/core/containers/IArray.h>
#include <kova/text/string/String.h>

#include <cstdint>

namespace kova {

/// One mode of a display. The object never changes.
class IDisplaySetting : public virtual IBase {
public:
    /// In pixels.
    virtual int32_t getWidth() const = 0;
    virtual int32_t getHeight() const = 0;

    /// In hertz.
    virtual int32_t getFrequency() const = 0;
    virtual int32_t getBitsPerPixel() const = 0;

    /// The display's upper left corner on the desktop.
    virtual int32_t getPositionX() const = 0;
    virtual int32_t getPositionY() const = 0;

    /// Pixels per logical inch; 0 if Windows does not tell.
    virtual int32_t getLogPixels() const = 0;
};

/// A display device, as it was when the object was made.
class IDisplayInformation : public virtual IBase {
public:
    /// The name of its adapter, without blanks at the ends.
    virtual String getDeviceString() const = 0;

    /// Never null: a mode that cannot be read has 0 for every value.
    virtual P<IDisplaySetting> getCurrentSetting() const = 0;

    /// Every mode, as IDisplaySetting objects; the same array each time.
    virtual P<IArray> getSettings() const = 0;
};

}  // namespace kova
