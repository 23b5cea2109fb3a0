#pragma once

#include <kova/core/services/StaticSlot.h>
#include <kova/text/string/String.h>

namespace kova::win32 {

class CMessageWindow {
public:
    /// The name of the window class, which start-up builds.
    static inline constinit StaticSlot<String> windowClassName;
};

}  // namespace kova::win32
