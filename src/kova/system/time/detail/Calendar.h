#pragma once

#include <kova/system/time/ITimeManager.h>

#include <optional>

// Between times and calendar fields, without regard to any zone.
namespace kova::detail {

inline constexpr int64_t microsPerMilli = 1000;
inline constexpr int64_t microsPerMinute = 60'000'000;

/// 30,000 years. The calendar reaches further still, so a zone's offset may be added to a time within this limit.
inline constexpr int64_t timeLimit = int64_t{30'000} * 31'556'952 * 1'000'000;

constexpr bool isOnCalendar(int64_t time) { return time >= -timeLimit && time <= timeLimit; }

/// The fields of a time that is on the calendar.
TimeFields splitTime(int64_t time);

/// The time that the fields up to `millisecond` name, if they name one that is on the calendar.
std::optional<int64_t> joinFields(const TimeFields& fields);

/// The start of the day that is the `occurrence`th such weekday of its month, or the last if the month has fewer.
int64_t findWeekday(int32_t year, int32_t month, int32_t weekday, int32_t occurrence);

}  // namespace kova::detail
