/*
 * Checks a printf-like formatter that takes its values one call at a time. The constructor copies
 * the text up to the first field and leaves that field open. Each value fills the open field, or
 * first its stars for width and precision, and then the formatter moves on to the next. The
 * finished string can be taken once no field is open. The tests push tables of values through
 * checkAll and compare the complete error text through checkRefused.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/encoding/ICharEncoding.h>
#include <kova/text/format/CStringFormat.h>

#include <support/Test.h>

#include <limits>

using namespace kova;
using namespace kova::test;

namespace {

constexpr char mismatch[] = "argument does not match the field's format specification for";
constexpr char tooLarge[] = "field width or precision too large in";

template <class Value>
struct Case {
    const char* format;
    Value value;
    const char* expected;
};

// Each case gets a formatter of its own, and `push` decides which method receives the value.
// Callers have to name Value, since it cannot be deduced from a braced list.
template <class Value, class Push>
void checkAll(std::initializer_list<Case<Value>> cases, Push push) {
    for (const auto& [format, value, expected] : cases) {
        INFO(std::string(format));
        CStringFormat formatter(format);
        push(formatter, value);
        CHECK(utf8(formatter.toString()) == expected);
    }
}

/// Checks that `work` is refused by `method`, for a `problem` with `format`.
template <class Work>
void checkRefused(Work work, const std::string& method, const std::string& problem, const std::string& format) {
    CHECK(descriptionOf<CInvalidArgError>(work) == "An invalid argument was passed to method 'CStringFormat::" +
                                                       method + "' of '': " + problem + " '" + format + "'");
}

}  // namespace

TEST_CASE("literal text and values of every kind join in UTF-16, whatever their encodings") {
    // Of the five percent signs in a row, four make two literal ones and the fifth opens the %c
    // field. The parentheses below are needed because a member call binds tighter than the <<
    // operator.
    CStringFormat formatter(makeLatin1String("%%\xE4%s:%d%%%%%c %.1f%%"));
    (formatter << makeUTF8String("\u20AC")).doInt(7).doChar(0x1F600).doDouble(0.5);
    CHECK(utf8(formatter.toString()) == "%\u00E4\u20AC:7%%\U0001F600 0.5%");
    CHECK(formatter.toString()->hasEncodingId(UTF16EncodingId));

    CHECK(utf8(CStringFormat("no fields").toString()) == "no fields");
    // An inserted "%d" is plain text and is not read as a field, and a null string adds nothing.
    CHECK(utf8(CStringFormat(makeUTF8String("\u044F%s\u044F%s")).doString("%d").doString(null).toString()) ==
          "\u044F%d\u044F");
    CHECK_FALSE(CStringFormat(null).toString()->isNull());
}

TEST_CASE("a signed integer fills its field, with the sign outside the width") {
    // The width counts digits but not the sign: -42 in %5d takes six places. The prefix 0x does
    // count, so %#6X gives two spaces and 0XFF. A zero flag stays in force beside a precision.
    // Length modifiers cut nothing off, as 1000 in %hhd shows, and %u leaves a signed value its
    // minus. %c uses the low 32 bits, which turns 0x100000041 into A.
    checkAll<int64_t>({{"%d", 0, "0"},
                       {"%.0d", 0, ""},
                       {"%.d", 0, ""},
                       {"%.3i", -7, "-007"},
                       {"%5d", 42, "   42"},
                       {"%5d", -42, "   -42"},
                       {"%-5d", 42, "42   "},
                       {"%05d", -42, "-00042"},
                       {"%-05d", 42, "42   "},
                       {"%05.3d", 7, "00007"},
                       {"% +d", 5, "+5"},
                       {"% d", 5, " 5"},
                       {"%u", -5, "-5"},
                       {"%d", INT64_MIN, "-9223372036854775808"},
                       {"%+x", -1, "ffffffffffffffff"},
                       {"%#x", 0, "0x0"},
                       {"%#6X", 255, "  0XFF"},
                       {"%#06x", 255, "0x00ff"},
                       {"%#.4x", 255, "0x00ff"},
                       {"%#o", 8, "010"},
                       {"%#d", 8, "8"},
                       {"%-----3d", 1, "1  "},
                       {"%hhd", 1000, "1000"},
                       {"%lld", 1, "1"},
                       {"%I64d", 1, "1"},
                       {"%zu", 1, "1"},
                       {"%.1f", -2, "-2.0"},
                       {"%c", 0x1'0000'0041, "A"}},
                      [](CStringFormat& formatter, int64_t value) { formatter.doInt(value); });
}

TEST_CASE("an unsigned integer never shows a sign") {
    // The argument false makes the same 64 bits unsigned, so -1 becomes 2^64 - 1, also when %g
    // turns it into a double. A plus flag has no effect.
    checkAll<int64_t>({{"%d", -1, "18446744073709551615"},
                       {"%+d", 5, "5"},
                       {"%.2X-", 10, "0A-"},
                       {"%08X", 0xBEEF, "0000BEEF"},
                       {"%g", -1, "1.84467e+19"}},
                      [](CStringFormat& formatter, int64_t value) { formatter.doInt(value, false); });
}

TEST_CASE("a double is written as printf writes it") {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Here the width includes the sign, unlike with integers: -1.5 in %7.2f takes seven places.
    // Infinity is padded with spaces even when zeros are asked for.
    checkAll<double>({{"%f", 1.5, "1.500000"},
                      {"%.0f", 2.75, "3"},
                      {"%#.0f", 3, "3."},
                      {"%7.2f", -1.5, "  -1.50"},
                      {"%07.2f", -1.5, "-001.50"},
                      {"%-+07.2Lf", 1.5, "+1.50  "},
                      {"% .2e", 12345, " 1.23e+04"},
                      {"%.0E", 0.002, "2E-03"},
                      {"%G", 1e-100, "1E-100"},
                      {"%#g", 1, "1.00000"},
                      {"%g", -0.0, "-0"},
                      {"%06f", -infinity, "  -inf"},
                      {"%g", std::numeric_limits<double>::quiet_NaN(), "nan"}},
                     [](CStringFormat& formatter, double value) { formatter.doDouble(value); });
}

TEST_CASE("a precision beyond a double's digits adds only zeros") {
    // 1e308 has 309 digits before the point, then come the point and 5000 decimals.
    CHECK(CStringFormat("%.5000f").doDouble(1e308).toString()->getLength() == 309 + 1 + 5000);
    CHECK(utf8(CStringFormat("%.2000e").doDouble(15).toString()) == "1.5" + std::string(1999, '0') + "e+01");
    // %g drops trailing zeros, so the huge precision costs no room in the result.
    CHECK(utf8(CStringFormat("%.1000000000g").doDouble(0.5).toString()) == "0.5");

    // The least double is 2^-1074, which has exactly 1074 decimals. Two more places therefore add
    // two zeros after the final 5.
    const double least = std::numeric_limits<double>::denorm_min();
    CHECK(utf8(CStringFormat("%.1076f").doDouble(least).toString()).ends_with("6562500"));
}

TEST_CASE("strings are cut and padded by characters") {
    // A surrogate pair counts as one character, so %3ls puts two spaces before it. Strings may be
    // filled with zeros, on the right too if the minus flag is set. The last row shows that the
    // largest 32-bit precision is accepted.
    checkAll<String>({{"%.2s", "abcd", "ab"},
                      {"%6.2s", "abcd", "ab"},
                      {"%4.2s", "ab", "  ab"},
                      {"%-5S", "ab", "ab   "},
                      {"%05s", "ab", "000ab"},
                      {"%-05s", "ab", "ab000"},
                      {"%3ls", L"\U0001F600", "  \U0001F600"},
                      {"%.1s", L"\U0001F600x", "\U0001F600"},
                      {"%.2147483647s", "all", "all"}},
                     [](CStringFormat& formatter, const String& value) { formatter.doString(value); });
}

TEST_CASE("a character beyond ASCII is treated as a string") {
    // An ASCII letter ignores the precision and is never followed by zeros, whereas é vanishes
    // with %.0c and the euro sign in %-03c gets two zeros. With %x the character is written as a
    // number.
    checkAll<CodePoint>({{"%3C", 'a', "  a"},
                         {"%.0c", 'a', "a"},
                         {"%-03c", 'a', "a  "},
                         {"%3c", 0xE9, "  \u00E9"},
                         {"%.0c", 0xE9, ""},
                         {"%-03c", 0x20AC, "\u20AC00"},
                         {"%x", 0x20AC, "20ac"}},
                        [](CStringFormat& formatter, CodePoint value) { formatter.doChar(value); });
}

TEST_CASE("integers fill the stars first") {
    CHECK(utf8(CStringFormat("%*d").doInt(5).doInt(42).toString()) == "   42");
    // A negative width leaves the value unpadded, and a negative precision below cuts the string
    // to nothing.
    CHECK(utf8(CStringFormat("%*d").doInt(-3).doInt(42).toString()) == "42");
    CHECK(utf8(CStringFormat("%.*s").doInt(-1).doString("abc").toString()) == "");
    // A character can fill a star as well; its code is the number, here a width of 6.
    CHECK(utf8(CStringFormat("%*.*f").doChar(6).doInt(2).doInt(1).toString()) == "  1.00");
}

TEST_CASE("a value that does not suit the open field is refused, and the field stays open") {
    const char* const format = "%d %*.*s %f";
    CStringFormat formatter(format);
    // Both refusals leave %d open, otherwise the integer that follows would land in the wrong
    // place.
    checkRefused([&] { formatter.doString("x"); }, "doString", mismatch, format);
    checkRefused([&] { formatter.doDouble(1); }, "doDouble", mismatch, format);
    formatter.doInt(1);
    // While a star is open the message names the part that is expected, first the width and then
    // the precision.
    checkRefused([&] { formatter.doString("x"); }, "doString", "expected integer value (field width) in", format);
    formatter.doInt(2);
    checkRefused([&] { formatter.doDouble(1); }, "doDouble", "expected integer value (field precision) in", format);
    formatter.doInt(3);
    checkRefused([&] { formatter.doInt(1); }, "doInt", mismatch, format);
    formatter.doString("x");
    checkRefused([&] { formatter.doChar('x'); }, "doChar", mismatch, format);
    CHECK(descriptionOf<CInvalidObjectStateError>([&] { formatter.toString(); }) ==
          "The object is in an invalid state (): CStringFormat: not all parameters have been pushed in yet..");
    formatter.doDouble(4);
    // With no field left, even an integer gets the ordinary mismatch message, and the finished
    // text is not changed.
    checkRefused([&] { formatter.doInt(1); }, "doInt", mismatch, format);
    CHECK(utf8(formatter.toString()) == "1  x 4.000000");
}

TEST_CASE("a malformed field is refused when it is reached, and the text before it stays") {
    for (const char* format : {"%", "a%5", "%q", "%n", "%p", "%I32d", "%I6", "%llld", "%hld", "%*5d", "%\u0164"}) {
        checkRefused([&] { CStringFormat{makeUTF8String(format)}; }, "goToNextFormatField", "invalid format string in",
                     format);
    }
    // Five flags are accepted, as %-----3d shows above; this format has six.
    checkRefused([] { CStringFormat{"%-+ #0-d"}; }, "goToNextFormatField", "too many field flags specified in",
                 "%-+ #0-d");

    CStringFormat formatter("%d, %*q");
    // The 1 is written before the next field is read, so the exception comes after the value has
    // been taken. No field is open afterwards, and toString succeeds.
    CHECK_THROWS_AS(formatter.doInt(1), CInvalidArgError);
    CHECK(utf8(formatter.toString()) == "1, ");
}

TEST_CASE("a width or precision that cannot be counted is refused") {
    // 2147483648 is one more than a 32-bit integer holds, and 4294967301 is 2^32 + 5, which would
    // wrap round to a width of 5.
    for (const char* format : {"%2147483648d", "%4294967301s", "%.99999999999999999999999f"}) {
        checkRefused([&] { CStringFormat{format}; }, "goToNextFormatField", tooLarge, format);
    }
    checkRefused([] { CStringFormat("%*d").doInt(0x1'0000'0005); }, "doInt", tooLarge, "%*d");
    checkRefused([] { CStringFormat("%.*f").doInt(0x8000'0000); }, "doInt", tooLarge, "%.*f");
    // The width itself can be counted, but the minus sign stands outside it and makes the whole
    // one too long. That shows only when the value arrives, so doInt reports it.
    checkRefused([] { CStringFormat("%2147483647d").doInt(-1); }, "doInt", tooLarge, "%2147483647d");
    checkRefused([] { CStringFormat("%.2147483647f").doDouble(1); }, "doDouble", tooLarge, "%.2147483647f");
}
