#include <kova/system/time/detail/Calendar.h>
#include <kova/system/time/win32/detail/ZoneRules.h>

namespace kova::win32::detail {

namespace {

using kova::detail::findWeekday;
using kova::detail::microsPerMinute;
using kova::detail::splitTime;

int64_t offsetOf(const TIME_ZONE_INFORMATION& zone, LONG furtherBias) {
    return -(zone.Bias + furtherBias) * microsPerMinute;
}

/// Whether a clock has reached the change that `rule` sets for the year which the clock shows.
bool hasReached(int64_t clock, const SYSTEMTIME& rule) {
    const int64_t day = findWeekday(splitTime(clock).year, rule.wMonth, rule.wDayOfWeek, rule.wDay);
    return clock >= day + (rule.wHour * 60 + rule.wMinute) * microsPerMinute;
}

int64_t chooseOffset(const TIME_ZONE_INFORMATION& zone, bool daylightBegun, bool daylightEnded) {
    const bool spansNewYear = zone.DaylightDate.wMonth >= zone.StandardDate.wMonth;
    const bool isDaylight = spansNewYear ? daylightBegun || !daylightEnded : daylightBegun && !daylightEnded;
    return offsetOf(zone, isDaylight ? zone.DaylightBias : zone.StandardBias);
}

bool hasDaylightSaving(const TIME_ZONE_INFORMATION& zone) { return zone.DaylightDate.wMonth != 0; }

}  // namespace

int64_t toLocalByRules(const TIME_ZONE_INFORMATION& zone, int64_t time) {
    if (!hasDaylightSaving(zone)) return time + offsetOf(zone, 0);

    // A rule gives the time on the clock that runs until its change. Around New Year the two clocks may show different
    // years, and the one that is ahead has then passed its change.
    const int64_t standardClock = time + offsetOf(zone, zone.StandardBias);
    const int64_t daylightClock = time + offsetOf(zone, zone.DaylightBias);
    const int32_t daylightLead = splitTime(daylightClock).year - splitTime(standardClock).year;
    return time + chooseOffset(zone, daylightLead < 0 || hasReached(standardClock, zone.DaylightDate),
                               daylightLead > 0 || hasReached(daylightClock, zone.StandardDate));
}

int64_t toUtcByRules(const TIME_ZONE_INFORMATION& zone, int64_t localTime) {
    if (!hasDaylightSaving(zone)) return localTime - offsetOf(zone, 0);
    return localTime -
           chooseOffset(zone, hasReached(localTime, zone.DaylightDate), hasReached(localTime, zone.StandardDate));
}

}  // namespace kova::win32::detail
