#include <kova/text/format/detail/FormatField.h>
#include <kova/text/string/Messages.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace kova::detail {

namespace {

/// As many `filler`s as `length` is short of `width`.
std::string padding(int32_t width, size_t length, char filler) {
    return std::string(std::max<int64_t>(width - static_cast<int64_t>(length), 0), filler);
}

std::string signOf(const FormatField& field, bool negative) {
    return negative ? "-" : field.plusFlag ? "+" : field.spaceFlag ? " " : "";
}

/// Brings a value to `width`. Blanks go around all of it, and zeros between its `lead` and its `body`.
String align(const FormatField& field, int32_t width, const std::string& lead, const std::string& body, bool zeros) {
    const std::string pad = padding(width, body.size(), zeros && !field.minusFlag ? '0' : ' ');
    const std::string text = field.minusFlag ? lead + body + pad : zeros ? lead + pad + body : pad + lead + body;
    return makeLatin1String(text.c_str());
}

std::string digitsOf(uint64_t value, char conversion) {
    const unsigned base = conversion == 'o' ? 8 : conversion == 'x' || conversion == 'X' ? 16 : 10;
    const char* const symbols = conversion == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string digits;
    for (; value != 0; value /= base) digits.insert(digits.begin(), symbols[value % base]);
    return digits;
}

/// The host shares the C runtime's locale, so anything may stand between the digits for the point.
void restorePoint(std::string& number) {
    const size_t point = std::min(number.find_first_not_of("0123456789"), number.size());
    const size_t end = std::min(number.find_first_of("0123456789eE", point), number.size());
    if (point != end) number.replace(point, end - point, 1, '.');
}

/// A double without sign or padding. snprintf is linked in any case; std::to_chars would add 180 KiB to every module.
std::string print(const FormatField& field, double magnitude) {
    // Beyond this every double has only zeros. snprintf would allocate for them, and crash if it could not.
    constexpr int exactDigits = 1074;
    const int wanted = field.precision == FormatField::notGiven ? 6 : field.precision;
    const int precision = std::min(wanted, exactDigits);

    const std::string format = std::string(field.hashFlag ? "%#.*" : "%.*") + field.conversion;
    char buffer[exactDigits + 400];
    std::snprintf(buffer, sizeof buffer, format.c_str(), precision, magnitude);
    std::string number = buffer;
    if (!std::isfinite(magnitude)) return number;

    restorePoint(number);
    if (field.hashFlag || (field.conversion != 'g' && field.conversion != 'G')) {
        number.insert(std::min(number.find_first_of("eE"), number.size()), wanted - precision, '0');
    }
    return number;
}

}  // namespace

String FormatField::formatInteger(int64_t value, bool isSigned) const {
    const bool decimal = conversion == 'd' || conversion == 'i' || conversion == 'u';
    const bool negative = decimal && isSigned && value < 0;
    const std::string sign = decimal && isSigned ? signOf(*this, negative) : "";
    std::string prefix;
    if (hashFlag && !decimal) prefix = conversion == 'o' ? "0" : std::string{'0', conversion};

    std::string digits = digitsOf(negative ? -static_cast<uint64_t>(value) : value, conversion);
    digits.insert(0, padding(precision == notGiven ? 1 : precision, digits.size(), '0'));
    return align(*this, width - std::ssize(prefix), sign + prefix, digits, zeroFlag);
}

String FormatField::formatFloat(double value) const {
    const std::string sign = signOf(*this, std::signbit(value) && !std::isnan(value));
    const std::string number = print(*this, std::fabs(value));
    return align(*this, width - std::ssize(sign), sign, number, zeroFlag && std::isfinite(value));
}

String FormatField::formatCharacter(CodePoint c) const {
    if (c >= 0x80) return formatString(makeUTF32String(&c, 1));
    return align(*this, width, "", {static_cast<char>(c)}, zeroFlag);
}

String FormatField::formatString(const String& text) const {
    if (precision != notGiven && text->getLength() > precision) return text.substring(0, precision);
    if (text->getLength() >= width) return text;
    const String pad = makeUTF8String(padding(width, text->getLength(), zeroFlag ? '0' : ' '));
    return minusFlag ? concat({text, pad}) : concat({pad, text});
}

}  // namespace kova::detail
