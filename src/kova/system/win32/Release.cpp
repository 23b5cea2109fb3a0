#include <kova/system/win32/Release.h>
#include <kova/win32/Api.h>

#include <utility>

namespace kova::win32 {

bool isNT() { return queryPlatformVersion().isNT; }

bool isVersionAtLeast(uint32_t ntMajor, uint32_t ntMinor, uint32_t w9xMajor, uint32_t w9xMinor) {
    return queryPlatformVersion().isAtLeast(ntMajor, ntMinor, w9xMajor, w9xMinor);
}

bool isNTMajor(uint32_t major, uint32_t minor) { return queryPlatformVersion().isNTMajor(major, minor); }

bool PlatformVersion::isAtLeast(uint32_t ntMajor, uint32_t ntMinor, uint32_t w9xMajor, uint32_t w9xMinor) const {
    const auto wanted = isNT ? std::pair(ntMajor, ntMinor) : std::pair(w9xMajor, w9xMinor);
    return wanted.first != NoRelease && wanted.second != NoRelease && std::pair(major, minor) >= wanted;
}

bool PlatformVersion::isNTMajor(uint32_t ntMajor, uint32_t ntMinor) const {
    return major == ntMajor && isAtLeast(ntMajor, ntMinor);
}

PlatformVersion queryPlatformVersion() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExW(&version);
    return {version.dwPlatformId == VER_PLATFORM_WIN32_NT, version.dwMajorVersion, version.dwMinorVersion};
}

}  // namespace kova::win32
