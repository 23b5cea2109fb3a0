/*
 * Equality, hash and order of whole texts. The hash works on decoded characters, while equality
 * here works on raw bytes as a quick test before a comparison by character.
 */
#include <kova/text/string/detail/Comparison.h>

#include <cstring>
#include <cwchar>

namespace kova::detail {

// False does not prove that the texts differ, since the same characters may stand in another
// encoding; equalText then goes on to compareText.
bool haveSameBytes(const StringCursor& a, const StringCursor& b) {
    const int32_t fromA = a.currentPosition().byteOffset, fromB = b.currentPosition().byteOffset;
    const int32_t size = a.byteLength() - fromA;
    return a.codec().getId() == b.codec().getId() && size == b.byteLength() - fromB &&
           std::memcmp(a.data() + fromA, b.data() + fromB, size) == 0;
}

uint32_t hashText(const StringCursor& text) {
    return text.codec().visit([&](auto rules) {
        uint32_t hash = 0;
        // The mask keeps 31 bits. For "ab" the hash goes from 0 to 97, then to 776 ^ 24 ^ 98 =
        // 882.
        forEachChar(rules, text.data(), text.byteLength(), 0,
                    [&](CodePoint c) { hash = (hash << 3 ^ hash >> 2 ^ c) & 0x7FFFFFFF; });
        return hash;
    });
}

int32_t collateText(const String& a, const String& b) {
    return _wcsicoll(static_cast<const wchar_t*>(toUTF16(a)->getData()),
                     static_cast<const wchar_t*>(toUTF16(b)->getData()));
}

int32_t collateLowered(const String& a, const String& b) { return collateText(a.toLowerCase(), b.toLowerCase()); }

}  // namespace kova::detail
