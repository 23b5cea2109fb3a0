/*
 * Expands the packed case tables into pages that a mapping can index directly. build unpacks the
 * pool of differences, turns both indexes into pointers to pages in that pool, and publishes the
 * result only once every step has succeeded. The two mappings point into `storage`, so they must
 * not outlive its contents.
 */
#include <kova/core/services/StaticSlot.h>
#include <kova/text/unicode/UnicodeTables.h>

#include <optional>
#include <vector>

namespace kova {

namespace {

struct Storage {
    std::vector<int16_t> pool;
    std::vector<const int16_t*> lowerPages;
    std::vector<const int16_t*> upperPages;
};

constinit StaticSlot<Storage> storage;

/// Exactly `count` values of `width` bytes each, or nothing. A record is a run length and a big-endian value. A first
/// byte below 0x80 is already the value's, and the run is 1; 0xC0 and above hold a short run, the rest a long one.
std::optional<std::vector<uint16_t>> unpack(std::span<const uint8_t> packed, size_t width, size_t count) {
    std::vector<uint16_t> values;
    values.reserve(count);
    while (!packed.empty()) {
        const uint8_t first = packed[0];
        const size_t header = first < 0x80 ? 0 : first >= 0xC0 ? 1 : 2;
        if (packed.size() < header + width) return std::nullopt;

        // A first byte of 0xC3 gives a run of 3 + 1 = 4. Short runs end at 64, so long ones start
        // at 65, for the bytes 0x80 0x00.
        const size_t run = header == 0 ? 1 : header == 1 ? (first & 0x3F) + 1 : ((first & 0x3F) << 8 | packed[1]) + 65;
        // Checked before inserting, so damaged data cannot grow the vector beyond `count`, nor
        // make this subtraction wrap.
        if (run > count - values.size()) return std::nullopt;

        uint16_t value = 0;
        for (const uint8_t byte : packed.subspan(header, width)) value = value << 8 | byte;
        values.insert(values.end(), run, value);
        packed = packed.subspan(header + width);
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

// Bit 14 is the sign and bit 15 is dropped: 0x7FE0 becomes 0x3FE0 - 0x4000 = -32, and 0x0020 stays
// 32.
int16_t signExtend15(uint16_t value) { return static_cast<int16_t>((value & 0x3FFF) - (value & 0x4000)); }

bool unpackIndex(const PackedCaseTables& packed, std::span<const uint8_t> index, const std::vector<int16_t>& pool,
                 std::vector<const int16_t*>& pages) {
    // Rounded up, so that a last, partly used page counts: 513 code points need 2 pages.
    const auto numbers = unpack(index, 1, (packed.count + CaseMapping::pageSize - 1) / CaseMapping::pageSize);
    if (!numbers) return false;
    for (const uint16_t number : *numbers) {
        // The pool holds pageCount whole pages, so this check keeps the pointer below inside it.
        if (number >= packed.pageCount) return false;
        pages.push_back(&pool[number * CaseMapping::pageSize]);
    }
    return true;
}

}  // namespace

bool UnicodeTables::build(const PackedCaseTables& packed) {
    // Clearing first means that each early return below leaves the tables empty.
    clear();
    const auto deltas = unpack(packed.pool, 2, packed.pageCount * CaseMapping::pageSize);
    if (!deltas) return false;

    Storage built;
    built.pool.reserve(deltas->size());
    for (const uint16_t delta : *deltas) built.pool.push_back(signExtend15(delta));
    if (!unpackIndex(packed, packed.lowerIndex, built.pool, built.lowerPages) ||
        !unpackIndex(packed, packed.upperIndex, built.pool, built.upperPages)) {
        return false;
    }

    // Moving a vector keeps its elements in place, so the page pointers into the pool stay valid.
    storage.emplace(std::move(built));
    lower_ = {packed.count, storage->lowerPages.data()};
    upper_ = {packed.count, storage->upperPages.data()};
    return true;
}

void UnicodeTables::clear() {
    // The mappings go first: with a count of 0 they return each code point without touching the
    // pages about to be freed.
    lower_ = upper_ = {};
    storage.reset();
}

}  // namespace kova
