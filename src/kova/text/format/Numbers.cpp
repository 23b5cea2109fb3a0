#include <kova/core/errors/CException.h>
#include <kova/text/format/CStringFormat.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/format/Numbers.h>
#include <kova/text/format/detail/Scanner.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

namespace kova {

namespace {

using detail::Scanner;

[[noreturn]] void throwBadInteger() { throw CParseError("Error parsing integer."); }

[[noreturn]] void throwBadDouble() {
    throw CParseError(localize("kova.CDouble.parseError", L"Error parsing floating point value."));
}

/// Moves past a sign, if there is one, and tells whether it is a minus.
bool takeSign(Scanner& scanner) { return scanner.takeOneOf("+-") == '-'; }

template <class Integer>
Integer parseIntegerPrefix(const String& text, int32_t* count, int32_t radix) {
    using Unsigned = std::make_unsigned_t<Integer>;
    Scanner scanner(text);
    const bool negative = std::is_signed_v<Integer> && takeSign(scanner);

    auto digit = scanner.takeDigit(radix);
    if (!digit) throwBadInteger();
    Unsigned value = 0;
    for (; digit; digit = scanner.takeDigit(radix)) {
        if (value > (std::numeric_limits<Unsigned>::max() - *digit) / radix) throwBadInteger();
        value = value * radix + *digit;
    }
    if (count) *count = scanner.position().charIndex;
    return static_cast<Integer>(negative ? -value : value);
}

template <class Integer>
Integer parseInteger(const String& text, int32_t radix) {
    int32_t count = 0;
    const Integer value = parseIntegerPrefix<Integer>(text, &count, radix);
    if (count != text->getLength()) throwBadInteger();
    return value;
}

std::string takeDigits(Scanner& scanner) {
    std::string digits;
    while (const auto digit = scanner.takeDigit()) digits += static_cast<char>('0' + *digit);
    return digits;
}

/// The double nearest to `digits` times ten to the `exponent`.
double scale(std::string digits, int64_t exponent) {
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) return 0;
    const int64_t magnitude = std::ssize(digits) + exponent;
    const std::string number = "0." + digits + 'e' + std::to_string(std::clamp<int64_t>(magnitude, -999, 999));

    // For a number that is out of range, from_chars leaves the value alone.
    double value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

double takeDouble(Scanner& scanner) {
    const bool negative = takeSign(scanner);
    const std::string whole = takeDigits(scanner);
    const std::string fraction = scanner.take('.') ? takeDigits(scanner) : "";
    if (whole.empty() && fraction.empty()) throwBadDouble();

    int64_t exponent = 0;
    if (scanner.takeOneOf("eEdD")) exponent = takeSign(scanner) ? -scanner.takeNumber() : scanner.takeNumber();
    const double value = scale(whole + fraction, exponent - std::ssize(fraction));
    return negative ? -value : value;
}

}  // namespace

String intToString(int32_t value) { return int64ToString(value); }

String int64ToString(int64_t value) { return utf8ToWCharString(std::to_string(value).c_str()); }

String doubleToString(double value) { return CStringFormat("%g").doDouble(value).toString(); }

uint32_t parseUInt32Prefix(const String& text, int32_t* count, int32_t radix) {
    return parseIntegerPrefix<uint32_t>(text, count, radix);
}

int32_t parseInt32Prefix(const String& text, int32_t* count, int32_t radix) {
    return parseIntegerPrefix<int32_t>(text, count, radix);
}

uint64_t parseUInt64Prefix(const String& text, int32_t* count, int32_t radix) {
    return parseIntegerPrefix<uint64_t>(text, count, radix);
}

int64_t parseInt64Prefix(const String& text, int32_t* count, int32_t radix) {
    return parseIntegerPrefix<int64_t>(text, count, radix);
}

uint32_t parseUInt32(const String& text, int32_t radix) { return parseInteger<uint32_t>(text, radix); }

int32_t parseInt32(const String& text, int32_t radix) { return parseInteger<int32_t>(text, radix); }

uint64_t parseUInt64(const String& text, int32_t radix) { return parseInteger<uint64_t>(text, radix); }

int64_t parseInt64(const String& text, int32_t radix) { return parseInteger<int64_t>(text, radix); }

double parseDoublePrefix(const String& text, int32_t* count) {
    Scanner scanner(text);
    const bool afterLineBreak = !count && scanner.takeOneOf("\n\v\f\r");
    while (afterLineBreak && scanner.takeOneOf("\n\v\f\r\t ")) {
    }
    const double value = takeDouble(scanner);
    if (afterLineBreak && value == 0) throwBadDouble();
    if (count) *count = scanner.position().charIndex;
    return value;
}

double parseDouble(const String& text) {
    int32_t count = 0;
    const double value = parseDoublePrefix(text, &count);
    if (count != text->getLength()) throwBadDouble();
    return value;
}

}  // namespace kova
