/*
 * Carries text between strings and arrays of code points, so that callers can edit characters by
 * index whatever the encoding. The way back measures the characters first, then encodes them into
 * a buffer of exactly that size.
 */
#include <kova/text/encoding/Encodings.h>
#include <kova/text/string/detail/TextBuffer.h>
#include <kova/text/string/detail/Transcoding.h>
#include <kova/text/uri/detail/Characters.h>

#include <algorithm>

namespace kova::detail {

std::u32string toCharacters(const String& text) {
    std::u32string characters;
    characters.reserve(text->getLength());
    StringCursor cursor(text);
    for (CodePoint c; cursor.read(c);) characters.push_back(c);
    return characters;
}

String fromCharacters(std::u32string_view characters, const String& model) {
    const StringCursor text(reinterpret_cast<const CodePoint*>(characters.data()),
                            static_cast<int32_t>(characters.size()));
    // The maximum of an empty range is undefined, so an empty text counts as 0.
    const CodePoint highest = characters.empty() ? 0 : std::ranges::max(characters);

    P<ICharEncoding> encoding = model->getEncoding();
    EncodedSize size = measureText(text, Codec(*encoding));
    if (!size.complete || (highest > 0xFF && model->hasEncodingId(Latin1EncodingId))) {
        // UTF-8 is the usual way out; values above the last Unicode code point need UTF-32.
        encoding = highest > MaxCodePoint ? P<ICharEncoding>(getUTF32Encoding()) : P<ICharEncoding>(getUTF8Encoding());
        // The first size belonged to the encoding just given up, and the buffer is sized by this
        // one.
        size = measureText(text, Codec(*encoding));
    }
    TextBuffer buffer(size.bytes, encoding);
    encodeText(text, Codec(*encoding), buffer.data());
    return buffer.finish(size.chars);
}

String keepUnpairedSurrogates(const String& text) {
    const StringCursor units(text);
    if (units.codec().getId() != UTF16EncodingId || units.isUniform()) return text;

    std::u32string characters;
    for (int32_t pos = 0; units.byteLength() - pos >= Utf16::unitSize;) {
        CodePoint c;
        const int32_t next = Utf16::decode(c, units.data(), units.byteLength(), pos);
        // A unit that does not decode is taken as a character of its own value, and the position
        // moves by that one unit, so a valid pair right after it is still read whole.
        characters.push_back(next < 0 ? loadUnit<Utf16::Unit>(units.data() + pos) : c);
        pos = next < 0 ? pos + Utf16::unitSize : next;
    }
    // Decoded pairs are no longer surrogates, so any that remain were unpaired.
    return std::ranges::any_of(characters, isSurrogate) ? fromCharacters(characters, text) : text;
}

}  // namespace kova::detail
