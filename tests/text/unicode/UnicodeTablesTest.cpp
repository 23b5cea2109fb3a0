#include <kova/text/unicode/UnicodeTables.h>

#include <support/Test.h>

#include <set>
#include <vector>

using namespace kova;

TEST_CASE("the tables hold the simple mappings of Unicode 4.0") {
    const struct {
        CodePoint c, lower, upper;
    } cases[] = {
        {'A', 'a', 'A'},          {0xFF, 0xFF, 0x178},
        {0xB5, 0xB5, 0x39C},      {0x130, 'i', 0x130},
        {0x131, 0x131, 'I'},      {0x1C5, 0x1C6, 0x1C4},
        {0x3C2, 0x3C2, 0x3A3},    {0x212A, 'k', 0x212A},
        {0xDF, 0xDF, 0xDF},       {0x10400, 0x10428, 0x10400},
        {0x10A0, 0x10A0, 0x10A0}, {0x1E9E, 0x1E9E, 0x1E9E},
        {0x2C00, 0x2C00, 0x2C00}, {0x80000041, 0x80000041, 0x80000041},
    };
    for (const auto& [c, lower, upper] : cases) {
        CHECK(UnicodeTables::toLower(c) == lower);
        CHECK(UnicodeTables::toUpper(c) == upper);
    }

    int lowered = 0, uppered = 0;
    std::set<int32_t> deltas;
    for (CodePoint c = 0; c < 0x30000; ++c) {
        lowered += UnicodeTables::toLower(c) != c;
        uppered += UnicodeTables::toUpper(c) != c;
        for (const CodePoint mapped : {UnicodeTables::toLower(c), UnicodeTables::toUpper(c)}) {
            deltas.insert(static_cast<int32_t>(mapped - c));
            // Case mapping works in place on texts of one unit for each character, and relies on this.
            if ((c < 0x80 && mapped >= 0x80) ||
                (c < 0x10000 && (mapped >= 0x10000 || isSurrogate(mapped) != isSurrogate(c)))) {
                FAIL("a mapping needs more units: ", c);
            }
        }
    }
    CHECK(lowered == 754);
    CHECK(uppered == 763);
    CHECK(*deltas.begin() == -8383);
    CHECK(*deltas.rbegin() == 743);
    CHECK(packedCaseTables.pageCount == 17);
}

TEST_CASE("damaged data leaves the tables empty") {
    const uint8_t index[] = {0};
    const auto buildFrom = [&](std::vector<uint8_t> pool, uint32_t pageCount = 1) {
        return UnicodeTables::build({512, pageCount, index, index, pool});
    };
    // A long run of 509, a short run of 2 and a single value.
    REQUIRE(buildFrom({0x81, 0xBC, 0, 0, 0xC1, 0x7F, 0xFF, 0, 5}));
    CHECK(UnicodeTables::toLower(508) == 508);
    CHECK(UnicodeTables::toLower(510) == 509);
    CHECK(UnicodeTables::toUpper(511) == 516);

    CHECK(!buildFrom({0x81, 0xBE, 0, 1}));
    CHECK(!buildFrom({0x81, 0xC0, 0, 1}));
    CHECK(!buildFrom({0x81, 0xBF, 0}));
    CHECK(!buildFrom({0x81}));
    CHECK(!buildFrom({}, 0));
    CHECK(UnicodeTables::toLower('A') == 'A');
    CHECK(String("ABC")->compareIgnoreCase("abc") == -1);

    CHECK(UnicodeTables::build());
}
