#include <kova/text/string/detail/CaseMapping.h>
#include <kova/text/string/detail/TextBuffer.h>

#include <type_traits>

namespace kova::detail {

namespace {

/// In a uniform text each unit is mapped where it stands: a character of one unit maps to a character of one unit.
template <class Rules>
void mapUnits(const uint8_t* data, int32_t size, CaseMapping mapping, uint8_t* out) {
    using Unit = typename Rules::Unit;
    for (int32_t pos = 0; pos < size; pos += sizeof(Unit)) {
        const CodePoint c = loadUnit<Unit>(data + pos);
        CodePoint mapped = mapping(c);
        if (sizeof(Unit) == 1 && mapped > 0xFF) mapped = std::is_same_v<Rules, Latin1> ? '?' : c;
        storeUnit<Unit>(mapped, out + pos);
    }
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
