#pragma once

#include <kova/system/ISystem.h>
#include <kova/win32/Api.h>

#include <optional>
#include <string>

// The name and version of the running Windows.
namespace kova::win32::detail {

/// All that Windows is asked about its release.
struct ReleaseFacts {
    uint32_t platformId = VER_PLATFORM_WIN32_NT;
    uint32_t major = 0;
    uint32_t minor = 0;
    uint32_t build = 0;
    std::wstring servicePack = {};
    uint32_t servicePackMajor = 0;
    uint32_t servicePackMinor = 0;
    bool isWorkstation = false;
    uint32_t suites = 0;  ///< VER_SUITE_ flags.
    uint32_t architecture = PROCESSOR_ARCHITECTURE_INTEL;
    uint32_t product = PRODUCT_UNDEFINED;
    bool isServer2003R2 = false;
    bool isWindows81 = false;  ///< Which gives its version as 6.2 to a program whose manifest does not know it.
};

bool isVersionEqual(uint16_t major, uint16_t minor, uint16_t servicePackMajor);

/// Nothing if Windows does not answer.
std::optional<ReleaseFacts> queryRelease();

String describeRelease(const std::optional<ReleaseFacts>& facts);
OSVersionInfo toVersionInfo(const std::optional<ReleaseFacts>& facts);

}  // namespace kova::win32::detail
