#include <kova/core/containers/TSimpleHashTable.h>
#include <kova/text/string/StringCursor.h>

namespace kova::detail {

uint32_t hashKey(const String& key) {
    // 2^32 divided by the golden ratio, which spreads neighbouring values evenly over the high bits.
    constexpr uint32_t spread = 0x9E3779B1;

    const StringCursor text(key);
    return spread * text.codec().visit([&](auto rules) {
        uint32_t hash = 0;
        forEachChar(rules, text.data(), text.byteLength(), 0, [&](CodePoint c) { hash = hash * 129 + c; });
        return hash;
    });
}

}  // namespace kova::detail
