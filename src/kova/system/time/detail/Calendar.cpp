#include <kova/system/time/detail/Calendar.h>

#include <algorithm>
#include <chrono>

namespace kova::detail {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days epoch = chrono::year(1900) / chrono::January / 1;

int64_t toTime(chrono::sys_time<chrono::microseconds> moment) { return (moment - epoch).count(); }

bool isWithin(int32_t value, int32_t first, int32_t last) { return value >= first && value <= last; }

}  // namespace

TimeFields splitTime(int64_t time) {
    const auto moment = epoch + chrono::microseconds(time);
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(moment - midnight);
    return {.year = int(date.year()),
            .month = static_cast<int32_t>(unsigned(date.month())),
            .day = static_cast<int32_t>(unsigned(date.day())),
            .hour = static_cast<int32_t>(clock.hours().count()),
            .minute = static_cast<int32_t>(clock.minutes().count()),
            .second = static_cast<int32_t>(clock.seconds().count()),
            .millisecond = static_cast<int32_t>(clock.subseconds().count() / microsPerMilli),
            .microsecond = static_cast<int32_t>(clock.subseconds().count() % microsPerMilli),
            .weekday = static_cast<int32_t>(chrono::weekday(midnight).c_encoding())};
}

std::optional<int64_t> joinFields(const TimeFields& fields) {
    // The standard types would cut a number that is too large for them down to one that may look valid.
    if (!isWithin(fields.year, int(chrono::year::min()), int(chrono::year::max())) || !isWithin(fields.month, 1, 12) ||
        !isWithin(fields.day, 1, 31) || !isWithin(fields.hour, 0, 23) || !isWithin(fields.minute, 0, 59) ||
        !isWithin(fields.second, 0, 59) || !isWithin(fields.millisecond, 0, 999)) {
        return std::nullopt;
    }
    const auto date = chrono::year(fields.year) / fields.month / fields.day;
    const int64_t time = toTime(chrono::sys_days(date) + chrono::hours(fields.hour) + chrono::minutes(fields.minute) +
                                chrono::seconds(fields.second) + chrono::milliseconds(fields.millisecond));
    return date.ok() && isOnCalendar(time) ? std::optional(time) : std::nullopt;
}

int64_t findWeekday(int32_t year, int32_t month, int32_t weekday, int32_t occurrence) {
    const auto yearAndMonth = chrono::year(year) / month;
    const chrono::sys_days first = yearAndMonth / chrono::weekday(weekday)[1];
    const chrono::sys_days last = yearAndMonth / chrono::weekday(weekday)[chrono::last];
    return toTime(std::clamp<chrono::sys_days>(first + chrono::weeks(occurrence - 1), first, last));
}

}  // namespace kova::detail
