#include <kova/core/values/BoxedValues.h>
#include <kova/core/values/Conversions.h>

#include <support/Test.h>

#include <cmath>
#include <limits>

using namespace kova;
using namespace kova::test;

namespace {

/// Offers the numbers as its alternatives, so that a conversion has the choice.
class Choice : public TObject<Choice> {
public:
    Choice(IBase* first, IBase* second) : second_{.object = second}, first_{.object = first, .next = &second_} {}

    bool castHook(const std::type_info&, IBase**, CastAlternativeNode** alternatives) const override {
        *alternatives = &first_;
        return true;
    }

private:
    mutable CastAlternativeNode second_, first_;
};

}  // namespace

TEST_CASE("each kind of number converts to each other") {
    constexpr int64_t max64 = std::numeric_limits<int64_t>::max();
    const struct {
        P<IBase> value;
        int32_t asInt;
        int64_t asInt64;
        float asFloat;
        double asDouble;
    } cases[] = {
        {CInt::newInstance(-1), -1, -1, -1, -1},
        {CInt::newInstance(16777217), 16777217, 16777217, 16777216.0f, 16777217.0},
        {CInt64::newInstance(4294967301), 5, 4294967301, 4294967296.0f, 4294967301.0},
        {CInt64::newInstance(max64), -1, max64, 0x1p63f, 0x1p63},
        {CFloat::newInstance(2.75f), 2, 2, 2.75f, 2.75},
        {CFloat::newInstance(0x1p31f), INT32_MAX, 2147483648, 0x1p31f, 0x1p31},
        {CDouble::newInstance(-2.7), -2, -2, -2.7f, -2.7},
        {CDouble::newInstance(-0x1p80), INT32_MIN, INT64_MIN, -0x1p80f, -0x1p80},
    };
    for (const auto& [value, asInt, asInt64, asFloat, asDouble] : cases) {
        CHECK(toInt(value.get(), 7) == asInt);
        CHECK(toInt64(value.get(), 7) == asInt64);
        // Compared here, without a stop in memory that would round away the x87's extra digits.
        CHECK((toFloat(value.get(), 7) - asFloat) == 0);
        CHECK((toDouble(value.get(), 7) - asDouble) == 0);
        CHECK_FALSE(toBool(value.get(), false));
    }
    CHECK(toInt(CDouble::newInstance(NAN).get(), 7) == 0);
}

TEST_CASE("what is no number gives the default") {
    const P<IBase> values[] = {nullptr, CBool::newInstance(true), String("42").get()};
    for (const auto& value : values) {
        int32_t out = 0;
        CHECK_FALSE(getIntValue(out, value.get(), 7));
        CHECK(out == 7);
        CHECK(toInt64(value.get(), 7) == 7);
        CHECK(toFloat(value.get(), 7) == 7);
        CHECK(toDouble(value.get(), 7) == 7);
    }
}

TEST_CASE("a flag is read as it was last set") {
    const P<IBool> flag = CBool::newInstance(true);
    flag->set(false);
    bool out = true;
    CHECK(getBoolValue(out, flag.get(), true));
    CHECK_FALSE(out);
    CHECK(utf8(flag->toString()) == "class kova::CBool object");
}

TEST_CASE("of the numbers that a cast hook offers, a conversion reads the one that suits it best") {
    CInt asInt(1);
    CInt64 asInt64(2);
    CFloat asFloat(3);
    CDouble asDouble(4);
    const Choice intOrDouble(&asInt, &asDouble), floatOrInt64(&asFloat, &asInt64);
    CHECK(toInt(&intOrDouble) == 1);
    CHECK(toInt64(&intOrDouble) == 4);
    CHECK(toFloat(&intOrDouble) == 4);
    CHECK(toInt(&floatOrInt64) == 2);
    CHECK(toDouble(&floatOrInt64) == 3);
}
