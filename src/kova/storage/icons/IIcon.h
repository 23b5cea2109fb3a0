#pragma once

#include <kova/core/object/IBase.h>

#include <cstdint>

namespace kova {

/// A size in pixels.
struct IconSize {
    int32_t width = 0;
    int32_t height = 0;

    friend bool operator==(const IconSize&, const IconSize&) = default;
};

/// An icon that has been loaded, for drawing.
class IIcon : public virtual IBase {
public:
    /// 0 by 0 if Windows does not know the icon.
    virtual IconSize getSize() const = 0;
};

}  // namespace kova
