#pragma once

#include <kova/core/object/IBase.h>

#include <cstdint>

// Reading any object, or null, as a flag or a number. Each kind of boxed number converts to each other; flags, numbers
// and strings do not convert to one another.
//
// - A 64-bit integer keeps its low 32 bits.
// - A fraction is cut off. A value beyond the integer's range gives its nearest limit, and NaN gives 0.
// - A floating-point result is the nearest one.
namespace kova {

/// Each writes the converted value to `out` and returns true, or else writes `defaultValue` and returns false.
bool getBoolValue(bool& out, const IBase* value, bool defaultValue = false);
bool getIntValue(int32_t& out, const IBase* value, int32_t defaultValue = 0);
bool getInt64Value(int64_t& out, const IBase* value, int64_t defaultValue = 0);
bool getFloatValue(float& out, const IBase* value, float defaultValue = 0);
bool getDoubleValue(double& out, const IBase* value, double defaultValue = 0);

/// Each returns the converted value, or else `defaultValue`.
bool toBool(const IBase* value, bool defaultValue = false);
int32_t toInt(const IBase* value, int32_t defaultValue = 0);
int64_t toInt64(const IBase* value, int64_t defaultValue = 0);
float toFloat(const IBase* value, float defaultValue = 0);
double toDouble(const IBase* value, double defaultValue = 0);

}  // namespace kova
