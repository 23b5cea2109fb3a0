#include <kova/system/win32/detail/LibraryVersion.h>
#include <kova/win32/SystemLibrary.h>
#include <kova/win32/UniqueHandle.h>
#include <kova/win32/WideText.h>

#include <type_traits>

#include <shlwapi.h>

namespace kova::win32::detail {

namespace {

constexpr uint32_t pack(uint32_t major, uint32_t minor) { return major << 16 | minor; }

}  // namespace

uint32_t LibraryVersion::read(const String& name) {
    // By its name alone, so that the program's manifest can choose among the versions of comctl32.dll.
    const ModuleHandle library(LoadLibraryW(WideText(name)));
    const auto getVersion = findFunction<std::remove_pointer_t<DLLGETVERSIONPROC>>(library.get(), "DllGetVersion");
    DLLVERSIONINFO version{};
    version.cbSize = sizeof version;
    return getVersion && getVersion(&version) == S_OK ? pack(version.dwMajorVersion, version.dwMinorVersion) : 0;
}

uint32_t LibraryVersion::get() const {
    if (known_ == 0) {
        const uint32_t version = read(name_);
        known_ = version != 0 ? version : pack(4, 0);
    }
    return known_;
}

bool LibraryVersion::isAtLeast(uint32_t major, uint32_t minor) const { return get() >= pack(major, minor); }

}  // namespace kova::win32::detail
