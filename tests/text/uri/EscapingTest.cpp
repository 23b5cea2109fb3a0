#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/encoding/ICharEncoding.h>
#include <kova/text/uri/Escaping.h>

#include <support/Test.h>

using namespace kova;
using namespace kova::test;

TEST_CASE("escapes decode as UTF-8 where they form a character, and else byte by byte") {
    const struct {
        const char *text, *expected;
    } cases[] = {{"%41%42", "AB"},       {"a%2541", "a%41"},       {"%%34%31", "%41"}, {"%c3%A9", "é"},
                 {"%E2%82%AC!", "€!"},   {"%F0%9F%98%80", "😀"},    {"%E9", "é"},       {"%C3%41", "ÃA"},
                 {"%E2%A2x%AC", "â¢x¬"}, {"%C0%AF", "À¯"},         {"%A9%C3", "©Ã"},   {"%zz%41%4", "%zzA%4"},
                 {"%41%00%42", "A%00B"}, {"%F8%A1%A1%A1", "ø¡¡¡"}, {"€%20😀%", "€ 😀%"}};
    for (auto [text, expected] : cases) {
        CAPTURE(text);
        CHECK(utf8(percentDecode(makeUTF8String(text))) == expected);
        CHECK(utf8(percentDecode(toUTF16(makeUTF8String(text)))) == expected);
    }
    CHECK(utf8(percentDecode("%7F%2F%C2%80%C3%A9", 0x80)) == "%7F%2F\xC2\x80é");
}

TEST_CASE("a decoded text keeps its encoding only while that holds every character") {
    const struct {
        String text;
        const char* expected;
        uint32_t encoding;
    } cases[] = {{makeLatin1String("\xE4%C3%A9"), "äé", Latin1EncodingId},
                 {makeLatin1String("\xE4%E2%82%AC"), "ä€", UTF8EncodingId},
                 {"\xE4%E2%82%AC", "ä€", UTF8EncodingId},
                 {L"%E2%82%AC", "€", UTF16EncodingId},
                 {L"a%ED%A0%80", "a\xED\xA0\x80", UTF8EncodingId}};
    for (const auto& [text, expected, encoding] : cases) {
        CHECK(utf8(percentDecode(text)) == expected);
        CHECK(percentDecode(text)->getEncodingId() == encoding);
    }
}

TEST_CASE("a text in which nothing changes is returned itself") {
    for (const String& text : {String(null), String(L""), String(L"abc"), String(L"%4%zz%00%")}) {
        CHECK(percentDecode(text).get() == text.get());
        CHECK(percentEncode(text, L"%").get() == text.get());
        CHECK(percentEncodeNonASCII(text).get() == text.get());
    }
    const String ascii = L"a%20b";
    CHECK(percentDecode(ascii, 0x80).get() == ascii.get());
}

TEST_CASE("the escape at a position gives its byte, its character and its length") {
    const String text = L"😀%F0%9F%98%80%C3x%4";
    const struct {
        int32_t index, byte, character, length;
    } cases[] = {{0, -1, -1, 0},      {1, 0xF0, 0x1F600, 12}, {4, 0x9F, 0x9F, 3},
                 {13, 0xC3, 0xC3, 3}, {17, -1, -1, 0},        {19, -1, -1, 0}};
    for (auto [index, byte, character, length] : cases) {
        int32_t consumed = -1;
        CHECK(readPercentByte(text, text->positionOf(index)) == byte);
        CHECK(decodePercentEscape(text, text->positionOf(index), &consumed) == character);
        CHECK(consumed == length);
    }
}

TEST_CASE("encoding escapes the ASCII characters that are not allowed, and no others") {
    CHECK(utf8(percentEncode(L"azAZ09-_.!~*'()é😀/ %?[\\`\x7F", L"/")) == "azAZ09-_.!~*'()é😀/%20%25%3F%5B%5C%60%7F");
    CHECK(utf8(percentEncode(makeWCharString(L"a\0b", 3), L"/")) == "a%00b");
    CHECK_THROWS_AS(percentEncode(L"a", nullptr), CInvalidArgError);
}

TEST_CASE("other characters are escaped as their UTF-8 bytes, if they have any") {
    const CodePoint text[] = {'%', ' ', 0x80, 0x20AC, 0x110000, 0x1F600, 'z', 0};
    CHECK(utf8(percentEncodeNonASCII(text)) == "% %C2%80%E2%82%AC%F0%9F%98%80z");

    CHECK(utf8(percentEncodeChar(':')) == "%3A");
    CHECK(utf8(percentEncodeChar(0)) == "%00");
    CHECK(utf8(percentEncodeChar(0x20AC)) == "%E2%82%AC");
    CHECK(percentEncodeChar(0xE9)->hasEncodingId(Latin1EncodingId));
    CHECK(percentEncodeChar(0x110000)->isEmpty());
    CHECK(!percentEncodeChar(0x110000)->isNull());
}
