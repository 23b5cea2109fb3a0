/*
 * Checks the character encodings through their common interface, in both directions and at the
 * edges of buffers. The tests share a fixture that fetches the five encodings, and tables pair an
 * encoding with bytes. Strict operations report bad bytes with -1, while lenient ones pass over
 * them to the next valid character. Positions are byte offsets, and a successful call returns the
 * offset where it stopped.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/encoding/Encodings.h>

#include <support/GuardedBytes.h>
#include <support/Test.h>

using namespace kova;
using namespace kova::test;
using namespace std::literals;

namespace {

struct Encodings {
    const ICharEncoding* utf8 = getUTF8Encoding().get();
    const ICharEncoding* utf16 = getUTF16Encoding().get();
    const ICharEncoding* utf32 = getUTF32Encoding().get();
    const ICharEncoding* latin1 = getLatin1Encoding().get();
    const ICharEncoding* codePage = getCodePageEncoding().get();
};

}  // namespace

TEST_CASE_FIXTURE(Encodings, "a character is written whole or not at all, and reads back") {
    // Empty bytes mean that the encoding cannot write the character. The surrogate 0xD800 is
    // accepted by UTF-8, but 0xDC00 is refused by UTF-16. 0x1F600 becomes the pair D83D DE00,
    // stored with the low byte first. The sv suffix keeps the zero bytes, at which a plain literal
    // would end.
    const struct {
        const ICharEncoding* encoding;
        CodePoint c;
        std::string_view bytes;
    } cases[] = {
        {utf8, 0x7F, "\x7F"},
        {utf8, 0x80, "\xC2\x80"},
        {utf8, 0x800, "\xE0\xA0\x80"},
        {utf8, 0xD800, "\xED\xA0\x80"},
        {utf8, 0x10000, "\xF0\x90\x80\x80"},
        {utf8, 0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {utf8, 0x110000, ""},
        {utf16, 0xFFFF, "\xFF\xFF"},
        {utf16, 0x1F600, "\x3D\xD8\x00\xDE"sv},
        {utf16, 0xDC00, ""},
        {utf16, 0x110000, ""},
        {utf32, 0x110000, "\0\0\x11\0"sv},
        {latin1, 0xFF, "\xFF"},
        {codePage, 0xE9, "\xE9"},
        {codePage, 0x20AC, ""},
    };
    for (const auto& [encoding, c, bytes] : cases) {
        INFO(std::string(encoding->getName()), " ", +c);
        const GuardedBytes buffer(std::string(bytes.size(), '.'));
        const int32_t size = buffer.size();
        CHECK(encoding->getEncodedSize(c) == size);
        // The buffer has exactly the character's size, so from offset 1 one byte is missing. The
        // unchanged offset says that nothing was written.
        CHECK(encoding->encode(c, buffer.data(), size, 1) == 1);
        CHECK(encoding->encode(c, buffer.data(), size, 0) == size);
        CHECK(std::string_view(reinterpret_cast<char*>(buffer.data()), size) == bytes);
        if (size == 0) continue;

        CodePoint read = 0;
        CHECK(encoding->decode(&read, buffer.data(), size, 0) == size);
        CHECK(read == c);
        // One byte short of the whole character, its size cannot be told.
        CHECK(encoding->getCharSize(buffer.data(), size - 1, 0) == -1);
    }

    // Latin-1 writes a question mark for a character it lacks, where the code page above refuses.
    uint8_t byte = 0;
    CHECK(latin1->encode(0x20AC, &byte, 1, 0) == 1);
    CHECK(byte == '?');
}

TEST_CASE_FIXTURE(Encodings, "invalid bytes are refused by the strict operations and passed over by the lenient ones") {
    // The first four rows are overlong forms: E0 9F BF would spell 0x7FF, which fits in two bytes.
    // Then come 0x110000, a five-byte form, a lone continuation byte, a cut character and the two
    // halves of a surrogate pair, each alone.
    const std::pair<const ICharEncoding*, std::string_view> cases[] = {
        {utf8, "\xC0\x80"},
        {utf8, "\xC1\xBF"},
        {utf8, "\xE0\x9F\xBF"},
        {utf8, "\xF0\x8F\xBF\xBF"},
        {utf8, "\xF4\x90\x80\x80"},
        {utf8, "\xF8\x88\x80\x80\x80"},
        {utf8, "\x80"},
        {utf8, "\xE2\x82"},
        {utf16, "\x00\xDC"sv},
        {utf16, "\x00\xD8"sv},
    };
    for (const auto& [encoding, junk] : cases) {
        // Takes as many bytes of "A\0" as the encoding needs: one in UTF-8, two in UTF-16.
        const std::string letter("A\0", encoding->getEncodedSize('A'));
        const GuardedBytes bytes(std::string(junk) + letter + std::string(junk));
        const auto [data, size] = std::pair(bytes.data(), bytes.size());
        // The letter stands between two copies of the junk. For E2 82 the bytes are E2 82 41 E2
        // 82, so start is 2 and end is 3.
        const int32_t start = junk.size(), end = start + letter.size();
        CodePoint c[2] = {};
        int32_t count, offsets[2];

        CHECK(encoding->decode(c, data, size, 0) == -1);
        CHECK(encoding->findCharStart(data, size, 0) == start);
        CHECK(encoding->decodeLenient(c, data, size, end) == -1);
        CHECK(encoding->countChars(data, size) == 1);
        // The index equal to the number of characters gives the end of the last one, not the end
        // of the data; any index beyond gives -1.
        CHECK(encoding->getOffsetOfChar(data, size, 1) == end);
        CHECK(encoding->getOffsetOfChar(data, size, 2) == -1);

        CHECK(encoding->decodeChars(c, 2, &count, data, size, 0, offsets) == end);
        // Going forward, the offset is where the search for the character began, with the junk
        // before it included. Going backward it is the character's own start.
        CHECK((count == 1 && c[0] == 'A' && offsets[0] == 0));
        CHECK(encoding->decodeCharsBackward(c, 2, &count, data, size, size, offsets) == start);
        CHECK((count == 1 && c[0] == 'A' && offsets[0] == start));
    }
}

TEST_CASE_FIXTURE(Encodings, "reading backwards from the end") {
    // The three ways back may disagree. For an A followed by a lone high surrogate, the strict one
    // reads 0xD83D at 2, the lenient one goes on to the A at 0, and getPreviousCharStart stops at
    // 2.
    const struct {
        const ICharEncoding* encoding;
        std::string_view bytes;
        int32_t strictStart;
        CodePoint strictChar;
        int32_t lenientStart, previousStart;
    } cases[] = {
        {utf8, "A\xE2\x82\xAC", 1, 0x20AC, 1, 1},
        {utf8, "A\x80", 0, 'A', 0, 0},
        {utf8, "A\xE2\x82", -1, 0, 0, 0},
        {utf8, "\xC3\xA9\x80", -1, 0, 0, 0},
        {utf8, "", -1, 0, -1, -1},
        {utf16, "A\0\x3D\xD8\x00\xDE"sv, 2, 0x1F600, 2, 2},
        {utf16, "A\0\x3D\xD8"sv, 2, 0xD83D, 0, 2},
        {utf16, "A\0\x00\xDE"sv, -1, 0, 0, 0},
        {utf16, "\x00\xDE"sv, -1, 0, -1, -1},
        {utf32, "A\0\0\0B\0\0\0"sv, 4, 'B', 4, 4},
        {latin1, "AB", 1, 'B', 1, 1},
    };
    for (const auto& test : cases) {
        CAPTURE(&test - cases);
        const GuardedBytes bytes(test.bytes);
        CodePoint c = 0;
        CHECK(test.encoding->decodeBackward(&c, bytes.data(), bytes.size(), bytes.size()) == test.strictStart);
        // The character is compared just where the strict read succeeds, as a failed one promises
        // no value.
        if (test.strictStart >= 0) CHECK(c == test.strictChar);
        CHECK(test.encoding->decodeBackwardLenient(&c, bytes.data(), bytes.size(), bytes.size()) == test.lenientStart);
        CHECK(test.encoding->getPreviousCharStart(bytes.data(), bytes.size(), bytes.size()) == test.previousStart);
    }
}

// In a double-byte code page a trail byte can look like a lead byte or a letter, so a character's
// start cannot be told from its end. Callers can ask canDecodeBackward first; the operations
// themselves throw, even when no characters are requested.
TEST_CASE_FIXTURE(Encodings, "the code page is not read backwards") {
    const uint8_t byte = 'A';
    CodePoint c;
    int32_t count;
    CHECK(!codePage->canDecodeBackward());
    CHECK_THROWS_AS(codePage->getPreviousCharStart(&byte, 1, 1), CMethodNotImplementedError);
    CHECK_THROWS_AS(codePage->decodeBackward(&c, &byte, 1, 1), CMethodNotImplementedError);
    CHECK_THROWS_AS(codePage->decodeBackwardLenient(&c, &byte, 1, 1), CMethodNotImplementedError);
    CHECK_THROWS_AS(codePage->decodeCharsBackward(&c, 0, &count, &byte, 1, 1), CMethodNotImplementedError);
}
