#pragma once

#include <cstdint>

namespace kova {

/// A place in a string: the index of a character and the offset of its first byte. It has a meaning only for the string
/// that it came from.
struct StringPosition {
    int32_t charIndex = 0;
    int32_t byteOffset = 0;

    static const StringPosition start;
    /// As a result, "not found"; as an argument, the end.
    static const StringPosition none;

    constexpr bool isNone() const { return charIndex == -1; }

    friend bool operator==(const StringPosition&, const StringPosition&) = default;
};

inline constexpr StringPosition StringPosition::start{0, 0};
inline constexpr StringPosition StringPosition::none{-1, -1};

}  // namespace kova
