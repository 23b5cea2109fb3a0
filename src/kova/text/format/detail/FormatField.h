#pragma once

#include <kova/text/string/String.h>

#include <cstdint>

namespace kova::detail {

/// One field of a format, such as "%-8.3d", and the text that it gives a value of its kind.
struct FormatField {
    enum class Kind { Integer, Float, Character, String };

    static constexpr int32_t notGiven = -1;
    /// A "*" that still waits for its integer.
    static constexpr int32_t awaited = -2;

    String formatInteger(int64_t value, bool isSigned) const;
    String formatFloat(double value) const;
    String formatCharacter(CodePoint c) const;
    String formatString(const String& text) const;

    Kind kind = Kind::Integer;
    char conversion = 0;
    int32_t width = 0;
    int32_t precision = notGiven;
    bool zeroFlag = false;
    bool minusFlag = false;
    bool hashFlag = false;
    bool plusFlag = false;
    bool spaceFlag = false;
};

}  // namespace kova::detail
