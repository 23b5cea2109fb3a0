#pragma once

#include <kova/text/unicode/CodePoint.h>

#include <cstdint>
#include <span>

namespace kova {

/// One simple case mapping: pages of the differences between code points and what they map to.
struct CaseMapping {
    static constexpr uint32_t pageSize = 512;

    CodePoint operator()(CodePoint c) const { return c < count ? c + pages[c / pageSize][c % pageSize] : c; }

    uint32_t count;
    const int16_t* const* pages;
};

/// The tables as they are stored: three run-length packed arrays (see tools/pack-case-tables).
struct PackedCaseTables {
    uint32_t count;
    uint32_t pageCount;
    std::span<const uint8_t> lowerIndex;
    std::span<const uint8_t> upperIndex;
    std::span<const uint8_t> pool;
};

extern const PackedCaseTables packedCaseTables;

/// The one-to-one case mappings of Unicode 4.0, the same in every locale. Start-up builds them, and from then on any
/// thread may read them. While they are empty, every code point maps to itself.
class UnicodeTables {
public:
    /// False for damaged data, which leaves the tables empty.
    static bool build(const PackedCaseTables& packed = packedCaseTables);
    static void clear();

    static CodePoint toLower(CodePoint c) { return lower_(c); }
    static CodePoint toUpper(CodePoint c) { return upper_(c); }

    /// For a loop over many characters.
    static CaseMapping getLowerMapping() { return lower_; }
    static CaseMapping getUpperMapping() { return upper_; }

private:
    static inline constinit CaseMapping lower_{};
    static inline constinit CaseMapping upper_{};
};

}  // namespace kova
