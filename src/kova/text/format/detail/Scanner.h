#pragma once

#include <kova/text/string/StringCursor.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace kova::detail {

/// Reads the ASCII syntax in a string, which must outlive it. Each `take` moves on only if it finds what it looks for.
class Scanner {
public:
    explicit Scanner(const String& text, StringPosition from = StringPosition::start);

    bool take(char c) { return takeOneOf({&c, 1}); }

    /// The next character if it is in `set`, else 0.
    char takeOneOf(std::string_view set);

    /// The value of the next character if it is a digit of `radix`. Letters of either case count from 10 to 35.
    std::optional<int32_t> takeDigit(int32_t radix = 10);

    /// The value of the decimal digits that come next; 0 if there are none. It stops growing far beyond 32 bits.
    int64_t takeNumber();

    /// The position of the next character.
    StringPosition position() const { return cursor_.currentPosition(); }

private:
    StringCursor cursor_;
};

}  // namespace kova::detail
