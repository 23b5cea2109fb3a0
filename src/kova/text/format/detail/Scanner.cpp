#include <kova/text/format/detail/Scanner.h>

#include <algorithm>

namespace kova::detail {

namespace {

std::optional<int32_t> digitValue(CodePoint c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    return std::nullopt;
}

}  // namespace

Scanner::Scanner(const String& text, StringPosition from) : cursor_(text) { cursor_.seek(from); }

char Scanner::takeOneOf(std::string_view set) {
    StringCursor ahead = cursor_;
    CodePoint c = 0;
    if (!ahead.read(c) || c >= 0x80 || set.find(static_cast<char>(c)) == set.npos) return 0;
    cursor_ = ahead;
    return static_cast<char>(c);
}

std::optional<int32_t> Scanner::takeDigit(int32_t radix) {
    StringCursor ahead = cursor_;
    CodePoint c = 0;
    const auto digit = ahead.read(c) ? digitValue(c) : std::nullopt;
    if (!digit || *digit >= radix) return std::nullopt;
    cursor_ = ahead;
    return digit;
}

int64_t Scanner::takeNumber() {
    constexpr int64_t ceiling = int64_t{1} << 40;
    int64_t value = 0;
    while (const auto digit = takeDigit()) value = std::min(value * 10 + *digit, ceiling);
    return value;
}

}  // namespace kova::detail
