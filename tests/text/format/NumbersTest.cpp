/*
 * Pins the exact output of number and hex formatting, and the exact value, length or error of
 * parsing, against literal expectations. Prefix parsers report how many characters they used,
 * while the whole parsers refuse a text with anything left over. The test with the localizer and
 * the one with the locale change state that outlives them, so each resets it in its last
 * statement.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/text/encoding/ICharEncoding.h>
#include <kova/text/format/CStringFormat.h>
#include <kova/text/format/Hex.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/format/Numbers.h>

#include <support/Test.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace kova;
using namespace kova::test;

namespace {

constexpr char badInteger[] = "Error parsing integer.";
constexpr char badDouble[] = "Error parsing floating point value.";
constexpr double infinity = std::numeric_limits<double>::infinity();

std::string bytesOf(const IMemoryBlock& block) {
    return {reinterpret_cast<const char*>(block.getData()), static_cast<size_t>(block.getSize())};
}

}  // namespace

// Doubles get six significant digits: 100000 has exactly six and stays plain, while 1234567 needs
// seven and becomes 1.23457e+06.
TEST_CASE("numbers are written in UTF-16") {
    const struct {
        String text;
        const char* expected;
    } cases[] = {{intToString(0), "0"},
                 {intToString(INT32_MIN), "-2147483648"},
                 {int64ToString(INT64_MIN), "-9223372036854775808"},
                 {int64ToString(INT64_MAX), "9223372036854775807"},
                 {doubleToString(0.1), "0.1"},
                 {doubleToString(-3.14159265), "-3.14159"},
                 {doubleToString(100000), "100000"},
                 {doubleToString(1234567), "1.23457e+06"}};
    for (const auto& [text, expected] : cases) {
        CHECK(utf8(text) == expected);
        CHECK(text->hasEncodingId(UTF16EncodingId));
    }
}

// The count includes a sign, so "-12ab" gives 3. Letters are digits in either case: "zZ" in radix
// 36 is 35 * 36 + 35 = 1295. A "0x" is not skipped even in radix 16, so only its zero is read.
// U+0137 has the low byte of '7', so a parser that cut characters down to bytes would read on.
TEST_CASE("an integer prefix ends at the first character that is no digit of the radix") {
    const struct {
        String text;
        int32_t radix, value, count;
    } cases[] = {{"-12ab", 10, -12, 3}, {"+5 ", 10, 5, 2},    {"fFg", 16, 255, 2},          {"12", 2, 1, 1},
                 {"0x10", 16, 0, 1},    {"zZ[", 36, 1295, 2}, {L"7\u0137\u0667", 10, 7, 1}, {"1.5", 10, 1, 1}};
    for (const auto& [text, radix, value, count] : cases) {
        INFO(utf8(text));
        int32_t used = 0, used64 = 0;
        CHECK(parseInt32Prefix(text, &used, radix) == value);
        CHECK(parseInt64Prefix(toUTF8(text), &used64, radix) == value);
        CHECK(used == count);
        CHECK(used64 == count);
    }
    CHECK(parseUInt32Prefix("42nd") == 42);
    CHECK(parseUInt64Prefix("10000000000th") == 10'000'000'000);
}

TEST_CASE("a whole integer has nothing around it, and only a signed one has a sign") {
    CHECK(parseInt32("-17") == -17);
    CHECK(parseInt32(String("123456").substring(1, 3)) == 23);
    for (const char* text : {"", "-", "+-1", " 5", "5 ", "0x10", "1e3"}) {
        INFO(std::string(text));
        CHECK(descriptionOf<CParseError>([&] { parseInt32(text); }) == badInteger);
        CHECK(descriptionOf<CParseError>([&] { parseInt64(text); }) == badInteger);
    }
    CHECK_THROWS_AS(parseUInt32("+1"), CParseError);
    CHECK_THROWS_AS(parseUInt64("-1"), CParseError);
    CHECK_THROWS_AS(parseUInt32("12", 2), CParseError);
    CHECK_THROWS_AS(parseUInt32("0", 0), CParseError);
}

TEST_CASE("digits that fit the unsigned width are read in two's complement, and others are refused") {
    CHECK(parseUInt32("0004294967295") == UINT32_MAX);
    // 4294967295 is 2^32 - 1, which has all 32 bits set and is therefore -1 as a signed value. A
    // magnitude of 2^32 is refused below, with or without a minus.
    CHECK(parseInt32("4294967295") == -1);
    CHECK(parseInt32("FFFFFFFF", 16) == -1);
    CHECK(parseInt32("-2147483648") == INT32_MIN);
    CHECK(parseUInt64("18446744073709551615") == UINT64_MAX);
    CHECK(parseInt64("ffffffffffffffff", 16) == -1);
    CHECK(parseInt64("-9223372036854775808") == INT64_MIN);

    CHECK(descriptionOf<CParseError>([] { parseUInt32("4294967296"); }) == badInteger);
    CHECK_THROWS_AS(parseInt32("-4294967296"), CParseError);
    CHECK_THROWS_AS(parseInt32Prefix("100000000h", nullptr, 16), CParseError);
    // A result that shrinks is no sufficient sign of overflow: 1000000000 * 10 wraps to 1410065408
    // in 32 bits, still more than before the last digit.
    CHECK_THROWS_AS(parseUInt32("10000000000"), CParseError);
    CHECK_THROWS_AS(parseUInt64("18446744073709551616"), CParseError);
    CHECK_THROWS_AS(parseInt64Prefix("99999999999999999999"), CParseError);
}

// An exponent mark is used up even without digits, so "1e" counts 2 and "1e-x" counts 3.
// 9007199254740993 is 2^53 + 1, halfway between two doubles, and the tiny fraction after it must
// tip the rounding up. Values out of range become infinity or zero instead of errors, and a zero
// stays zero even under a huge exponent.
TEST_CASE("a double prefix is measured and rounded to the nearest value") {
    const struct {
        String text;
        double value;
        int32_t count;
    } cases[] = {{"1.5x", 1.5, 3},
                 {"+.5", 0.5, 3},
                 {"1.", 1, 2},
                 {"1.e2", 100, 4},
                 {"-25D-1", -2.5, 6},
                 {"1e", 1, 2},
                 {"1e-x", 1, 3},
                 {"0abc", 0, 1},
                 {"0x10", 0, 1},
                 {"1,5", 1, 1},
                 {L"1\u20AC5", 1, 1},
                 {"0.001e3", 1, 7},
                 {"9007199254740993.0000000001", 9007199254740994.0, 27},
                 {"1.7976931348623157e308", std::numeric_limits<double>::max(), 22},
                 {"5e-324", std::numeric_limits<double>::denorm_min(), 6},
                 {"-2e308", -infinity, 6},
                 {"1e-400", 0, 6},
                 {"1e99999999999999999999", infinity, 22},
                 {"0e99999999999999999999", 0, 22}};
    for (const auto& [text, value, count] : cases) {
        INFO(utf8(text));
        int32_t used = 0;
        CHECK(parseDoublePrefix(text, &used) == value);
        CHECK(used == count);
        CHECK(parseDoublePrefix(text) == value);
    }
    // -0 == 0 holds, so only the sign bit shows that the minus was read.
    CHECK(std::signbit(parseDouble("-0")));
    // The 25 ends 2002 places after the point, so the value is 25e-2002 * 1e2001 = 2.5. Giving up
    // on the long run of zeros would yield 0.
    CHECK(parseDouble(makeUTF8String("0." + std::string(2000, '0') + "25e2001")) == 2.5);
}

TEST_CASE("a text that starts with no number is no double") {
    for (const wchar_t* text : {L"", L"abc", L" 1", L"\t1", L".", L"-.e1", L"inf", L"nan", L"\u20AC5", L"\n0"}) {
        INFO(utf8(text));
        CHECK(descriptionOf<CParseError>([&] { parseDoublePrefix(text); }) == badDouble);
    }
    CHECK(descriptionOf<CParseError>([] { parseDouble("1.5x"); }) == badDouble);
    CHECK_THROWS_AS(parseDouble("\n5"), CParseError);
    // Carriage return, line feed and space together may precede a number, though a lone space, tab
    // or line feed is refused above.
    CHECK(parseDoublePrefix("\r\n 5") == 5);

    getStringLocalizer()->setString("kova.CDouble.parseError", "Keine Zahl.");
    CHECK(descriptionOf<CParseError>([] { parseDouble("x"); }) == "Keine Zahl.");
    getStringLocalizer()->clear();
}

TEST_CASE("the host's locale changes no number") {
    // Without this locale the checks below would prove nothing, so a null result ends the test
    // here.
    REQUIRE(std::setlocale(LC_ALL, "German"));
    CHECK(std::string(std::localeconv()->decimal_point) == ",");
    CHECK(utf8(doubleToString(1.5)) == "1.5");
    CHECK(utf8(CStringFormat("%8.2f|%#.0e").doDouble(-1234.5).doDouble(2).toString()) == "-1234.50|2.e+00");
    CHECK(parseDouble("1.5") == 1.5);
    CHECK(parseDoublePrefix("1,5") == 1);
    std::setlocale(LC_ALL, "C");
}

TEST_CASE("bytes become lower-case hex") {
    const uint8_t bytes[] = {0x00, 0xAB, 0x9F};
    CHECK(utf8(bytesToHex(bytes, 3)) == "00ab9f");
    CHECK(bytesToHex(bytes, -1)->isEmpty());
    CHECK_FALSE(bytesToHex(nullptr, 0)->isNull());
    CHECK_THROWS_AS(bytesToHex(nullptr, 1), CInvalidArgError);
    // 2^30 bytes need 2^31 characters, one more than INT32_MAX. The size has to be refused before
    // the bytes are read, as the array holds only three.
    CHECK_THROWS_AS(bytesToHex(bytes, 1 << 30), COutOfmemoryException);
}

TEST_CASE("hex is written from the offset on, and the block ends with it") {
    const P<IMemoryBlock> block = createMemoryBlock(0);
    block->assign("<......", 7);

    // Offset 1 keeps the "<", then 4a and 4B become J and K. The fifth character has no partner
    // and is ignored, although it is no hex digit. The dots behind K are cut off.
    hexToBytes(L"4a4B?", block.get(), 1);
    CHECK(bytesOf(*block) == "<JK");

    CHECK_THROWS_AS(hexToBytes("41", block.get(), -1), CInvalidArgError);
    CHECK_THROWS_AS(hexToBytes("41", block.get(), INT32_MAX), CInvalidArgError);
    CHECK_THROWS_AS(hexToBytes("41", nullptr), CInvalidArgError);
    CHECK(bytesOf(*block) == "<JK");

    // The block is already down to two bytes and 41 written as 'A' when "4g" fails, so the old J
    // remains. A parse error can thus leave the block changed, unlike the argument errors above.
    CHECK(descriptionOf<CParseError>([&] { hexToBytes("414g", block.get()); }) == "Error parsing hex data.");
    CHECK(bytesOf(*block) == "AJ");

    hexToBytes("", block.get());
    CHECK(block->getSize() == 0);
}
