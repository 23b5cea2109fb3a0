#include <kova/text/string/StringCursor.h>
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
    const String empty = model.substring(0, 0);
    if (characters.empty()) return empty;

    const String text =
        makeUTF32String(reinterpret_cast<const CodePoint*>(characters.data()), static_cast<int32_t>(characters.size()));
    const CodePoint highest = std::ranges::max(characters);
    if (highest > MaxCodePoint) return text;
    return highest > 0xFF && model->hasEncodingId(Latin1EncodingId) ? toUTF8(text) : empty + text;
}

String keepUnpairedSurrogates(const String& text) {
    const StringCursor units(text);
    if (units.codec().getId() != UTF16EncodingId || units.isUniform()) return text;

    std::u32string characters;
    for (int32_t pos = 0; units.byteLength() - pos >= Utf16::unitSize;) {
        CodePoint c;
        const int32_t next = Utf16::decode(c, units.data(), units.byteLength(), pos);
        characters.push_back(next < 0 ? loadUnit<Utf16::Unit>(units.data() + pos) : c);
        pos = next < 0 ? pos + Utf16::unitSize : next;
    }
    return std::ranges::any_of(characters, isSurrogate) ? fromCharacters(characters, text) : text;
}

}  // namespace kova::detail
