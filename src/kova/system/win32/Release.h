#pragma once

#include <cstdint>

// Which release of Windows is running. These need no service, and ask Windows on every call.
namespace kova::win32 {

/// In place of a version number: no release of that platform will do.
inline constexpr uint32_t NoRelease = ~uint32_t{0};

bool isNT();

/// Whether the release is at least the one given for its platform: the first pair for NT, the second for Windows 9x.
bool isVersionAtLeast(uint32_t ntMajor, uint32_t ntMinor, uint32_t w9xMajor = NoRelease, uint32_t w9xMinor = NoRelease);

/// Whether the release is NT with exactly this major version, and at least this minor one.
bool isNTMajor(uint32_t major, uint32_t minor);

/// The same questions, of any release.
struct PlatformVersion {
    bool isNT = false;
    uint32_t major = 0;
    uint32_t minor = 0;

    bool isAtLeast(uint32_t ntMajor, uint32_t ntMinor, uint32_t w9xMajor = NoRelease,
                   uint32_t w9xMinor = NoRelease) const;
    bool isNTMajor(uint32_t ntMajor, uint32_t ntMinor) const;
};

PlatformVersion queryPlatformVersion();

}  // namespace kova::win32
