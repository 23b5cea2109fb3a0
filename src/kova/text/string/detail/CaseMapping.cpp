#include <kova/text/string/detail/CaseMapping.h>
#include <kova/text/string/detail/TextBuffer.h>

#include <cstring>
#include <limits>
#include <type_traits>

namespace kova::detail {

namespace {

/// A machine word of units, which are worked on side by side.
template <class Unit>
struct Lanes {
    static constexpr size_t each(size_t value) { return ~size_t{0} / std::numeric_limits<Unit>::max() * value; }

    static bool areAscii(size_t word) { return (word & ~each(0x7F)) == 0; }

    /// Changes the case of the 26 letters from `firstLetter` on. The sums carry into bit 7 from that letter, and from
    /// the one after the last.
    static size_t flipLetters(size_t word, CodePoint firstLetter) {
        const size_t letters = (word + each(0x80 - firstLetter)) ^ (word + each(0x80 - firstLetter - 26));
        return word ^ (letters & each(0x80)) >> 2;
    }
};

/// In a uniform text each unit is mapped where it stands: a character of one unit maps to a character of one unit.
template <class Rules>
void mapUnits(const uint8_t* data, size_t size, CaseMapping mapping, uint8_t* out) {
    using Unit = typename Rules::Unit;
    const auto mapUnit = [=](size_t pos) {
        const CodePoint c = loadUnit<Unit>(data + pos);
        CodePoint mapped = mapping(c);
        if (sizeof(Unit) == 1 && mapped > 0xFF) mapped = std::is_same_v<Rules, Latin1> ? '?' : c;
        storeUnit<Unit>(mapped, out + pos);
    };

    const CodePoint firstLetter = mapping('A') != 'A' ? 'A' : 'a';
    size_t pos = 0;
    for (; size - pos >= sizeof(size_t); pos += sizeof(size_t)) {
        if (size_t word = loadUnit<size_t>(data + pos); Lanes<Unit>::areAscii(word)) {
            word = Lanes<Unit>::flipLetters(word, firstLetter);
            std::memcpy(out + pos, &word, sizeof word);
        } else {
#pragma GCC unroll 8
            for (size_t lane = 0; lane < sizeof word; lane += sizeof(Unit)) mapUnit(pos + lane);
        }
    }
    for (; pos < size; pos += sizeof(Unit)) mapUnit(pos);
}

template <class Rules>
P<IString> mapCase(const CString& string, Rules rules, CaseMapping mapping) {
    const auto map = [=](CodePoint c) {
        const CodePoint mapped = mapping(c);
        return rules.encodedSize(mapped) > 0 ? mapped : c;
    };
    StringCursor text = string.cursor();
    text.skipUntil([&](CodePoint c) { return map(c) != c; });
    if (CodePoint c; !text.read(c)) return string.share();

    const uint8_t* const data = text.data();
    const int32_t size = text.byteLength();
    if constexpr (Rules::unitSize > 0) {
        if (text.isUniform()) {
            TextBuffer buffer(size, string.getEncoding());
            mapUnits<Rules>(data, size, mapping, buffer.data());
            return buffer.finish(text.length());
        }
    }

    int64_t bytes = 0;
    forEachChar(rules, data, size, 0, [&](CodePoint c) { bytes += rules.encodedSize(map(c)); });
    TextBuffer buffer(bytes, string.getEncoding());
    uint8_t* out = buffer.data();
    forEachChar(rules, data, size, 0, [&](CodePoint c) { out = rules.encode(map(c), out); });
    return buffer.finish(text.length());
}

}  // namespace

P<IString> mapCase(const CString& string, CaseMapping mapping) {
    return string.cursor().codec().visit([&](auto rules) { return mapCase(string, rules, mapping); });
}

}  // namespace kova::detail
