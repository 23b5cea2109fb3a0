#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/string/StringCursor.h>
#include <kova/text/uri/Escaping.h>
#include <kova/text/uri/detail/Characters.h>

namespace kova {

using namespace detail;

namespace {

constexpr int32_t escapeLength = 3;

int32_t hexValue(CodePoint c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/// The byte of the escape that `text` starts with, or -1.
int32_t leadingByte(std::u32string_view text) {
    if (text.size() < escapeLength || text[0] != '%') return -1;
    const int32_t high = hexValue(text[1]), low = hexValue(text[2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

struct Escape {
    CodePoint character = 0;
    int32_t length = 0;  ///< 0 where there is no escape.
};

Escape leadingEscape(std::u32string_view text) {
    uint8_t bytes[Utf8::maxCharSize];
    int32_t count = 0;
    for (int32_t byte; count < Utf8::maxCharSize && (byte = leadingByte(text)) >= 0; text.remove_prefix(escapeLength)) {
        bytes[count++] = static_cast<uint8_t>(byte);
    }
    if (count == 0) return {};

    CodePoint c;
    const int32_t used = Utf8::decode(c, bytes, count, 0);
    return used > 0 ? Escape{c, used * escapeLength} : Escape{bytes[0], escapeLength};
}

/// As many characters from `at` on as the escapes of one character can take.
std::u32string lookAhead(const String& text, StringPosition at) {
    StringCursor cursor(text);
    cursor.seek(at);
    std::u32string ahead;
    for (CodePoint c; ahead.size() < Utf8::maxCharSize * escapeLength && cursor.read(c);) ahead.push_back(c);
    return ahead;
}

template <class Text>
void appendEscapes(Text& text, CodePoint c) {
    if (Utf8::encodedSize(c) == 0) return;
    uint8_t bytes[Utf8::maxCharSize];
    for (const uint8_t *byte = bytes, *end = Utf8::encode(c, bytes); byte != end; ++byte) {
        text.push_back('%');
        text.push_back("0123456789ABCDEF"[*byte >> 4]);
        text.push_back("0123456789ABCDEF"[*byte & 0xF]);
    }
}

template <class Test>
bool hasAny(const String& text, Test test) {
    StringCursor cursor(text);
    cursor.skipUntil(test);
    return cursor.rangeLength() > 0;
}

template <class Test>
String escapeWhere(const String& text, Test needsEscape) {
    if (!hasAny(text, needsEscape)) return text;
    std::u32string escaped;
    StringCursor cursor(text);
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

int32_t readPercentByte(const String& text, StringPosition at) { return leadingByte(lookAhead(text, at)); }

int32_t decodePercentEscape(const String& text, StringPosition at, int32_t* consumed) {
    const Escape escape = leadingEscape(lookAhead(text, at));
    if (consumed) *consumed = escape.length;
    return escape.length ? static_cast<int32_t>(escape.character) : -1;
}

String percentDecode(const String& text, CodePoint minimum) {
    if (!hasAny(text, [](CodePoint c) { return c == '%'; })) return text;

    const std::u32string source = toCharacters(text);
    std::u32string decoded;
    decoded.reserve(source.size());
    for (std::u32string_view rest = source; !rest.empty();) {
        const Escape escape = leadingEscape(rest);
        const bool replaced = escape.character != 0 && escape.character >= minimum;
        decoded.push_back(replaced ? escape.character : rest.front());
        rest.remove_prefix(replaced ? escape.length : 1);
    }
    return decoded.size() == source.size() ? text : fromCharacters(decoded, text);
}

String percentEncode(const String& text, const wchar_t* allowed) {
    const std::wstring_view set = requireNotNull(allowed, "allowed", "percentEncode");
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
