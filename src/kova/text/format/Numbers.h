#pragma once

#include <kova/text/string/String.h>

#include <cstdint>

// Numbers as text. None of this depends on the locale: the decimal point is always ".".
namespace kova {

/// The value in decimal, as a UTF-16 string.
String intToString(int32_t value);
String int64ToString(int64_t value);

/// The value as "%g" writes it, so with six significant digits, as a UTF-16 string.
String doubleToString(double value);

/// The integer at the very start of `text`; `count`, if given, receives the number of its characters. The digits above
/// 9 are letters of either case, and only the signed forms take a "+" or "-".
///
/// Throws CParseError if there is no digit, or if the digits do not fit the unsigned type of that width. Digits that do
/// fit are read in two's complement, so 4294967295 is the `int32_t` -1.
uint32_t parseUInt32Prefix(const String& text, int32_t* count = nullptr, int32_t radix = 10);
int32_t parseInt32Prefix(const String& text, int32_t* count = nullptr, int32_t radix = 10);
uint64_t parseUInt64Prefix(const String& text, int32_t* count = nullptr, int32_t radix = 10);
int64_t parseInt64Prefix(const String& text, int32_t* count = nullptr, int32_t radix = 10);

/// As the prefix forms, but they also throw CParseError if anything follows the number.
uint32_t parseUInt32(const String& text, int32_t radix = 10);
int32_t parseInt32(const String& text, int32_t radix = 10);
uint64_t parseUInt64(const String& text, int32_t radix = 10);
int64_t parseInt64(const String& text, int32_t radix = 10);

/// The decimal number at the start of `text`; `count`, if given, receives the number of its characters. The sign, the
/// point and the exponent are optional; an exponent begins with one of "eEdD" and needs no digit. A number beyond the
/// range of a double gives an infinity or 0.
///
/// Throws CParseError if the text starts with no number. Only without `count` may a line break precede one, unless it
/// is 0.
double parseDoublePrefix(const String& text, int32_t* count = nullptr);

/// As `parseDoublePrefix`, but also throws CParseError if anything follows the number.
double parseDouble(const String& text);

}  // namespace kova
