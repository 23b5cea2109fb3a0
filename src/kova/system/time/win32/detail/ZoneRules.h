#pragma once

#include <kova/win32/Api.h>

#include <cstdint>

// A zone's yearly rules, applied by hand: for a Windows that lacks the conversions, and for the years that they refuse.
namespace kova::win32::detail {

int64_t toLocalByRules(const TIME_ZONE_INFORMATION& zone, int64_t time);

/// A local time that the clock skips or repeats counts as daylight time.
int64_t toUtcByRules(const TIME_ZONE_INFORMATION& zone, int64_t localTime);

}  // namespace kova::win32::detail
