#pragma once

#include <kova/core/object/IBase.h>
#include <kova/core/object/P.h>

#include <cstdint>

namespace kova {

/// A time on the Gregorian calendar. Building a time reads the fields up to `millisecond`.
struct TimeFields {
    int32_t year = 1900;
    int32_t month = 1;  ///< 1 to 12.
    int32_t day = 1;    ///< 1 to 31.
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    int32_t millisecond = 0;
    int32_t microsecond = 0;  ///< Within the millisecond.
    int32_t weekday = 0;      ///< 0 is Sunday.

    /// Of a local time, in microseconds ahead of UTC: the zone's standard time, and the time itself with any daylight
    /// saving.
    int64_t standardOffset = 0;
    int64_t offset = 0;
};

/// The clock, the calendar and the user's time zone, which is looked up on every call. Any thread may use it.
///
/// A *time* counts the microseconds since 1900-01-01 00:00 UTC. The operations that end in Ms take or give milliseconds
/// instead, and round towards 0. Fields that name no real date and time of day throw CInvalidArgError, and so does a
/// time more than 30,000 years from 1900, further than any file time.
class ITimeManager : public virtual IBase {
public:
    /// The present time. It follows the system's clock, so it can jump when that is set.
    virtual int64_t getNowMs() const = 0;
    virtual int64_t getNow() const = 0;

    /// Sets every field to what a clock in the user's zone shows at that time.
    virtual void splitLocalMs(TimeFields& fields, int64_t timeMs) const = 0;
    virtual void splitLocal(TimeFields& fields, int64_t time) const = 0;

    /// The same for UTC; both offsets become 0.
    virtual void splitUtcMs(TimeFields& fields, int64_t timeMs) const = 0;
    virtual void splitUtc(TimeFields& fields, int64_t time) const = 0;

    /// The time at which a clock in the user's zone shows these fields. Where daylight saving makes the clock skip or
    /// repeat them, either of the two offsets may apply.
    virtual int64_t fromLocalFields(TimeFields fields) const = 0;
    virtual int64_t fromLocalFieldsMs(TimeFields fields) const = 0;

    /// The time that these fields name in UTC. Also sets their weekday.
    virtual int64_t fromFieldsMs(TimeFields& fields) const = 0;
    virtual int64_t fromFields(TimeFields& fields) const = 0;

    /// How far the zone's standard time is ahead of UTC, in microseconds.
    virtual int64_t getStandardOffset() const = 0;

    /// How far local time is ahead of UTC at that time, in microseconds.
    virtual int64_t getLocalOffsetAt(int64_t time) const = 0;

    /// Each moves a time by the zone's offset. The result is only exact to the millisecond.
    virtual int64_t toLocal(int64_t time) const = 0;
    virtual int64_t toUtc(int64_t localTime) const = 0;

    /// The short date, the hours and minutes, and both with a blank between them, in the user's formats. Each shows
    /// UTC, unless it is passed `toLocal(time)`. A time that cannot be shown gives the empty string.
    virtual String getDateText(int64_t time) const = 0;
    virtual String getTimeText(int64_t time) const = 0;
    virtual String getDateTimeText(int64_t time) const = 0;
};

const P<ITimeManager>& getTimeManager();
P<ITimeManager> createTimeManager();

}  // namespace kova
