#include <kova/text/string/detail/Patterns.h>

namespace kova::detail {

namespace {

/// The index of the first of `count` units that is `first` and has `last` `distance` units after it; else `count`.
template <class Unit>
int32_t findUnits(const uint8_t* units, int32_t count, CodePoint first, CodePoint last, int32_t distance) {
    const uint8_t* const ends = units + distance * sizeof(Unit);
    for (int32_t i = 0; i < count - distance; ++i) {
        // One test for both, because the first alone holds too often for the processor to predict.
        const size_t offset = i * sizeof(Unit);
        if (((loadUnit<Unit>(units + offset) ^ first) | (loadUnit<Unit>(ends + offset) ^ last)) == 0) return i;
    }
    return count;
}

}  // namespace

void skipToUnits(StringCursor& at, CodePoint first, CodePoint last, int32_t distance) {
    const int32_t unitSize = at.codec().unitSize();
    const auto find = unitSize == 1 ? findUnits<uint8_t> : unitSize == 2 ? findUnits<uint16_t> : findUnits<uint32_t>;
    at.skip(find(at.data() + at.currentPosition().byteOffset, at.rangeLength(), first, last, distance));
}

void skipBackToUnit(StringCursor& at, CodePoint unit) {
    StringPosition position = at.currentPosition();
    at.codec().visit([&](auto rules) {
        for (CodePoint c; position.charIndex > 0; --position.charIndex, position.byteOffset -= rules.unitSize) {
            if (decodeNext(rules, c, at.data(), at.byteLength(), position.byteOffset) >= 0 && c == unit) return;
        }
    });
    at.seek(position);
}

}  // namespace kova::detail
