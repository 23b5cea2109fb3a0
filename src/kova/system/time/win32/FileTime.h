#pragma once

#include <kova/win32/Api.h>

#include <bit>
#include <cstdint>

// Between a FILETIME, which counts 100 nanoseconds since 1601, and the framework's times, which count from 1900.
namespace kova::win32 {

/// The start of 1900 as a FILETIME.
inline constexpr uint64_t FileTimeOf1900 = 94'354'848'000'000'000;

/// Microseconds since 1900, rounded towards 0.
constexpr int64_t fileTimeToTime(const FILETIME& fileTime) {
    return static_cast<int64_t>(std::bit_cast<uint64_t>(fileTime) - FileTimeOf1900) / 10;
}

/// Milliseconds since 1900, rounded towards 0.
constexpr int64_t fileTimeToMillis(const FILETIME& fileTime) { return fileTimeToTime(fileTime) / 1000; }

/// From microseconds since 1900. A time before 1601 wraps around.
constexpr void timeToFileTime(int64_t time, FILETIME& fileTime) {
    fileTime = std::bit_cast<FILETIME>(static_cast<uint64_t>(time) * 10 + FileTimeOf1900);
}

}  // namespace kova::win32
