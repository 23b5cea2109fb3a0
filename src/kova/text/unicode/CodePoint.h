#pragma once

#include <cstdint>

namespace kova {

/// One character. A UTF-32 string may hold any value, so it need not be a valid one of Unicode.
using CodePoint = uint32_t;

inline constexpr CodePoint MaxCodePoint = 0x10FFFF;

constexpr bool isLowSurrogate(CodePoint c) { return c - 0xDC00 < 0x400; }
constexpr bool isSurrogate(CodePoint c) { return c - 0xD800 < 0x800; }

}  // namespace kova
