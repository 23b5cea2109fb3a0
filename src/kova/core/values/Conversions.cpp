/*
 * Reads flags and numbers out of boxed objects, converting between the numeric kinds. Each reader
 * lists the interfaces it accepts in order of preference; the first one the object offers supplies
 * the value, and with none the default is used. The `get...Value` functions also tell whether a
 * value was found, while the `to...` functions wrap them and return just the value.
 */
#include <kova/core/object/Casts.h>
#include <kova/core/values/BoxedValues.h>
#include <kova/core/values/Conversions.h>

#include <cmath>
#include <concepts>
#include <limits>

namespace kova {

namespace {

// Fractions are cut off towards zero, and floating-point values out of range stop at the nearest
// limit: as int32_t, -0.9 gives 0 and 3e9 gives 2147483647.
template <class T, class Source>
T convert(Source value) {
    if constexpr (std::integral<T> && std::floating_point<Source>) {
        // Casting a value that does not fit is undefined. The lower limit is a power of two, and so exact.
        constexpr auto lowest = static_cast<Source>(std::numeric_limits<T>::min());
        // NaN fails every comparison, so the limits below would let it through to the cast.
        if (std::isnan(value)) return 0;
        if (value <= lowest) return std::numeric_limits<T>::min();
        // Compares with the negated minimum, 2147483648 for int32_t, because the maximum
        // 2147483647 has no exact float. A double of 2147483647.5 passes and is cut to the
        // maximum.
        if (value >= -lowest) return std::numeric_limits<T>::max();
    }
    return static_cast<T>(value);
}

// Leaves `out` alone if the object does not offer `Source`, so that the next source can be tried.
template <class Source, class T>
bool readAs(T& out, const IBase* value) {
    const PC<Source> source = dynamicCast<Source>(value);
    if (source) out = convert<T>(source->get());
    return static_cast<bool>(source);
}

/// Reads the first of `Sources` that the object offers.
template <class... Sources, class T>
bool readFirst(T& out, const IBase* value, T defaultValue) {
    // The fold stops at the first source that succeeds, so the order of the template arguments
    // decides.
    if ((readAs<Sources>(out, value) || ...)) return true;
    out = defaultValue;
    return false;
}

template <class T>
T valueOf(bool (*read)(T&, const IBase*, T), const IBase* value, T defaultValue) {
    // Needs no first value, as the readers write it on success and on failure alike.
    T result;
    read(result, value, defaultValue);
    return result;
}

}  // namespace

// Numbers are not taken for flags, nor flags for numbers below.
bool getBoolValue(bool& out, const IBase* value, bool defaultValue) {
    return readFirst<IBool>(out, value, defaultValue);
}

bool getIntValue(int32_t& out, const IBase* value, int32_t defaultValue) {
    // The order matters only for an object that offers several interfaces; each boxed type in
    // BoxedValues.h offers one.
    return readFirst<IInt, IInt64, IDouble, IFloat>(out, value, defaultValue);
}

bool getInt64Value(int64_t& out, const IBase* value, int64_t defaultValue) {
    return readFirst<IInt64, IDouble, IInt, IFloat>(out, value, defaultValue);
}

bool getFloatValue(float& out, const IBase* value, float defaultValue) {
    return readFirst<IFloat, IDouble, IInt64, IInt>(out, value, defaultValue);
}

bool getDoubleValue(double& out, const IBase* value, double defaultValue) {
    return readFirst<IDouble, IFloat, IInt64, IInt>(out, value, defaultValue);
}

// Here and below, a default cannot be told from an equal stored value; a caller who must know uses
// the function above that returns a flag.
bool toBool(const IBase* value, bool defaultValue) { return valueOf(getBoolValue, value, defaultValue); }

int32_t toInt(const IBase* value, int32_t defaultValue) { return valueOf(getIntValue, value, defaultValue); }

int64_t toInt64(const IBase* value, int64_t defaultValue) { return valueOf(getInt64Value, value, defaultValue); }

float toFloat(const IBase* value, float defaultValue) { return valueOf(getFloatValue, value, defaultValue); }

double toDouble(const IBase* value, double defaultValue) { return valueOf(getDoubleValue, value, defaultValue); }

}  // namespace kova
