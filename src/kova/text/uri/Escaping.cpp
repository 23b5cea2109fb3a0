/*
 * Turns percent escapes into characters and back, for strings of different encodings. Decoding
 * searches for an escape, joins its bytes into one UTF-8 character where they form one, and writes
 * the result to a buffer as large as the text. If the text's encoding cannot take a character,
 * decoding starts again on a UTF-8 copy. Encoding first looks for a character that needs an
 * escape, and copies only if it finds one.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/string/StringCursor.h>
#include <kova/text/string/detail/TextBuffer.h>
#include <kova/text/uri/Escaping.h>
#include <kova/text/uri/detail/Characters.h>

#include <algorithm>

namespace kova {

using namespace detail;

namespace {

constexpr int32_t escapeLength = 3;

// Accepts both cases and gives -1 for any other character, by which `readByte` rejects an escape
// such as "%4G".
int32_t hexValue(CodePoint c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/// Reads the byte of an escape; -1 if none comes next.
int32_t readByte(StringCursor& cursor) {
    CodePoint percent, first, second;
    // The cursor stays where reading stopped, even on failure, so callers pass one that they can
    // afford to lose.
    if (!cursor.read(percent) || percent != '%' || !cursor.read(first) || !cursor.read(second)) return -1;
    const int32_t high = hexValue(first), low = hexValue(second);
    // For "%4a" this is 4 * 16 + 10 = 74, the letter "J".
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The length counts characters of the escaped text, not decoded bytes: 9 for "%E2%82%AC".
struct Escape {
    CodePoint character = 0;
    int32_t length = 0;  ///< 0 where there is no escape.
};

// Takes the cursor by value, so looking ahead does not move the caller's. After each byte it tries
// whether the bytes so far form a character: "%C3" alone does not, but "%C3%A9" gives U+00E9 with
// length 6.
Escape escapeAt(StringCursor cursor) {
    uint8_t bytes[Utf8::maxCharSize];
    int32_t count = 0;
    for (int32_t byte; count < Utf8::maxCharSize && (byte = readByte(cursor)) >= 0;) {
        bytes[count++] = static_cast<uint8_t>(byte);
        if (CodePoint c; Utf8::decode(c, bytes, count, 0) > 0) return {c, count * escapeLength};
    }
    // Bytes that form no character are not dropped: the first stands for itself, as "%E9" for
    // U+00E9, and those after it get their own try later.
    return count > 0 ? Escape{bytes[0], escapeLength} : Escape{};
}

StringCursor cursorAt(const String& text, StringPosition at) {
    StringCursor cursor(text);
    cursor.seek(at);
    return cursor;
}

/// Moves to the next escape of a character from `minimum` up, other than U+0000, and returns it.
Escape findEscape(StringCursor& cursor, CodePoint minimum) {
    for (;; cursor.skip(1)) {
        cursor.skipUntil([](CodePoint c) { return c == '%'; });
        if (cursor.rangeLength() == 0) return {};
        // Character 0 means either "%00" or no escape at all, so the lower bound of 1 passes over
        // both even if `minimum` is 0. The loop then moves on by just one character, which lets
        // "%%41" still yield its "%41".
        if (const Escape escape = escapeAt(cursor); escape.character >= std::max(minimum, 1u)) return escape;
    }
}

/// Writes a character into `room` bytes and returns the place after it; null if it cannot be held there.
uint8_t* encodeWithin(uint8_t* out, int32_t room, CodePoint c, Codec codec) {
    if (codec.getId() == Latin1EncodingId && c > 0xFF) return nullptr;
    return codec.visit([&](auto rules) {
        const int32_t size = rules.encodedSize(c);
        // `room` is the number of bytes that the escapes took up. Refusing anything larger keeps
        // the output within a buffer of the text's own size.
        return size > 0 && size <= room ? rules.encode(c, out) : nullptr;
    });
}

template <class Text>
void appendEscapes(Text& text, CodePoint c) {
    // A character without a UTF-8 form adds nothing.
    if (Utf8::encodedSize(c) == 0) return;
    uint8_t bytes[Utf8::maxCharSize];
    for (const uint8_t *byte = bytes, *end = Utf8::encode(c, bytes); byte != end; ++byte) {
        text.push_back('%');
        text.push_back("0123456789ABCDEF"[*byte >> 4]);
        text.push_back("0123456789ABCDEF"[*byte & 0xF]);
    }
}

template <class Test>
String escapeWhere(const String& text, Test needsEscape) {
    StringCursor cursor(text);
    cursor.skipUntil(needsEscape);
    if (cursor.rangeLength() == 0) return text;

    std::u32string escaped;
    // The search left the cursor at the first match, so copying has to go back to the start.
    cursor.seek(StringPosition::start);
    for (CodePoint c; cursor.read(c);) {
        if (needsEscape(c)) {
            appendEscapes(escaped, c);
        } else {
            escaped.push_back(c);
        }
    }
    return fromCharacters(escaped, text);
}

bool isAmong(CodePoint ascii, std::wstring_view set) { return set.find(static_cast<wchar_t>(ascii)) != set.npos; }

bool isUnreserved(CodePoint c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || isAmong(c, L"-_.!~*'()");
}

}  // namespace

// Reads a single byte and joins nothing: at "%C3%A9" it gives 195, where `decodePercentEscape`
// gives 233.
int32_t readPercentByte(const String& text, StringPosition at) {
    StringCursor cursor = cursorAt(text, at);
    return readByte(cursor);
}

int32_t decodePercentEscape(const String& text, StringPosition at, int32_t* consumed) {
    const Escape escape = escapeAt(cursorAt(text, at));
    if (consumed) *consumed = escape.length;
    // The length decides, not the character, because "%00" is a valid escape whose result is 0.
    return escape.length ? static_cast<int32_t>(escape.character) : -1;
}

String percentDecode(const String& text, CodePoint minimum) {
    StringCursor cursor(text);
    Escape escape = findEscape(cursor, minimum);
    if (!escape.length) return text;

    // A character takes the place of its escapes, so the text can only shrink.
    TextBuffer buffer(cursor.byteLength(), text->getEncoding());
    uint8_t* out = buffer.data();
    // `copied` is the byte offset up to which the source has been dealt with, and `length` the
    // count of characters in the result.
    int32_t copied = 0, length = cursor.length();
    for (; escape.length; escape = findEscape(cursor, minimum)) {
        const int32_t start = cursor.currentPosition().byteOffset;
        out = std::copy(cursor.data() + copied, cursor.data() + start, out);
        cursor.skip(escape.length);
        copied = cursor.currentPosition().byteOffset;
        // Six characters such as "%C3%A9" become one, so the count falls by five.
        length -= escape.length - 1;
        out = encodeWithin(out, copied - start, escape.character, cursor.codec());
        // The partly filled buffer is given up and the text decoded from its start. In UTF-8 the
        // room always suffices: an escape takes three bytes, while its character needs at most one
        // byte per escape, or two for a lone byte above 7F.
        if (!out) return percentDecode(toUTF8(text), minimum);
    }
    buffer.endAt(std::copy(cursor.data() + copied, cursor.data() + cursor.wholeUnits(cursor.byteLength()), out));
    return buffer.finish(length);
}

String percentEncode(const String& text, const wchar_t* allowed) {
    const std::wstring_view set = requireNotNull(allowed, "allowed", "percentEncode");
    // The ASCII test comes first, so the narrowing to `wchar_t` in `isAmong` never sees a larger
    // character. A "%" is escaped like any other mark unless `allowed` names it.
    return escapeWhere(text, [set](CodePoint c) { return c < 0x80 && !isUnreserved(c) && !isAmong(c, set); });
}

String percentEncodeNonASCII(const String& text) {
    return escapeWhere(text, [](CodePoint c) { return c >= 0x80; });
}

String percentEncodeChar(CodePoint c) {
    std::string escapes;
    appendEscapes(escapes, c);
    return makeLatin1String(escapes.c_str());
}

}  // namespace kova
