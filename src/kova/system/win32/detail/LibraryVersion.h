#pragma once

#include <kova/text/string/String.h>

#include <atomic>
#include <cstdint>

namespace kova::win32::detail {

/// The version of one of the shell's libraries, read on first use: the major one in the high 16 bits, the minor one in
/// the low. Any thread may ask.
class LibraryVersion {
public:
    explicit LibraryVersion(const wchar_t* name) : name_(name) {}

    /// What the DllGetVersion of any library answers now; 0 if there is no answer.
    static uint32_t read(const String& name);

    /// 4.0 for a library that gives no answer, as those of that age did not.
    uint32_t get() const;
    bool isAtLeast(uint32_t major, uint32_t minor) const;

private:
    const wchar_t* name_;
    mutable std::atomic<uint32_t> known_ = 0;
};

}  // namespace kova::win32::detail
