// This program runs in Berlin's time zone (see tests/CMakeLists.txt).
#include <kova/core/errors/ObjectErrors.h>
#include <kova/system/time/ITimeManager.h>
#include <kova/system/time/win32/FileTime.h>
#include <kova/system/time/win32/detail/ZoneRules.h>

#include <support/Test.h>

#include <array>
#include <ctime>
#include <limits>

using namespace kova;
using namespace kova::test;

namespace {

constexpr int64_t second = 1'000'000;
constexpr int64_t minute = 60 * second;
constexpr int64_t hour = 60 * minute;
constexpr int64_t startOf1970 = 2'208'988'800 * second;
constexpr int64_t startOf1601 = -9'435'484'800 * second;

/// By Windows' calendar.
int64_t at(WORD year, WORD month, WORD day, WORD hours = 0, WORD minutes = 0) {
    const SYSTEMTIME fields = {year, month, 0, day, hours, minutes, 0, 0};
    FILETIME fileTime;
    REQUIRE(SystemTimeToFileTime(&fields, &fileTime));
    return win32::fileTimeToTime(fileTime);
}

/// From the year to the weekday.
using Calendar = std::array<int32_t, 9>;

Calendar calendarOf(const TimeFields& f) {
    return {f.year, f.month, f.day, f.hour, f.minute, f.second, f.millisecond, f.microsecond, f.weekday};
}

/// Each change is on a Sunday: its month, which Sunday, its hour.
TIME_ZONE_INFORMATION zone(LONG bias, std::array<WORD, 3> daylight = {}, std::array<WORD, 3> standard = {}) {
    TIME_ZONE_INFORMATION result{};
    result.Bias = bias;
    result.DaylightBias = -60;
    result.DaylightDate = {0, daylight[0], 0, daylight[1], daylight[2], 0, 0, 0};
    result.StandardDate = {0, standard[0], 0, standard[1], standard[2], 0, 0, 0};
    return result;
}

}  // namespace

TEST_CASE("a file time counts from 1601, and is rounded towards 1900") {
    const struct {
        uint64_t fileTime;
        int64_t time, millis;
    } cases[] = {{94'354'848'000'000'000, 0, 0},
                 {94'354'848'000'019'999, 1999, 1},
                 {94'354'847'999'980'001, -1999, -1},
                 {116'444'736'000'000'000, startOf1970, startOf1970 / 1000},
                 {0, startOf1601, startOf1601 / 1000}};
    for (auto [units, time, millis] : cases) {
        FILETIME fileTime = {DWORD(units), DWORD(units >> 32)};
        CHECK(win32::fileTimeToTime(fileTime) == time);
        CHECK(win32::fileTimeToMillis(fileTime) == millis);
        fileTime = {1, 1};
        win32::timeToFileTime(time, fileTime);
        CHECK(win32::fileTimeToTime(fileTime) == time);
    }
}

TEST_CASE("now is the C runtime's, counted from 1900") {
    const int64_t before = startOf1970 + (std::time(nullptr) - 1) * second;
    const int64_t now = getTimeManager()->getNow();
    const int64_t nowMs = getTimeManager()->getNowMs();
    const int64_t after = startOf1970 + (std::time(nullptr) + 2) * second;
    CHECK((before <= now && now <= after));
    CHECK((before <= nowMs * 1000 && nowMs * 1000 <= after));
}

TEST_CASE("a time splits into its UTC fields, which give it back to the millisecond") {
    const ITimeManager& times = *getTimeManager();
    const struct {
        int64_t time;
        Calendar expected;
    } cases[] = {{1'000'001, {1900, 1, 1, 0, 0, 1, 0, 1, 1}},
                 {-1, {1899, 12, 31, 23, 59, 59, 999, 999, 0}},
                 {startOf1970, {1970, 1, 1, 0, 0, 0, 0, 0, 4}},
                 {startOf1970 + 1'709'210'096'789'012, {2024, 2, 29, 12, 34, 56, 789, 12, 4}},
                 {startOf1601 - hour, {1600, 12, 31, 23, 0, 0, 0, 0, 0}}};
    for (const auto& row : cases) {
        INFO(row.time);
        TimeFields fields = {.standardOffset = 1, .offset = 1};
        times.splitUtc(fields, row.time);
        CHECK(calendarOf(fields) == row.expected);
        CHECK((fields.standardOffset == 0 && fields.offset == 0));

        const int64_t whole = row.time - fields.microsecond;
        fields.weekday = -1;
        CHECK(times.fromFields(fields) == whole);
        CHECK(calendarOf(fields) == row.expected);

        times.splitUtcMs(fields, whole / 1000);
        CHECK(fields.microsecond == 0);
        CHECK(times.fromFieldsMs(fields) == whole / 1000);
    }
}

TEST_CASE("a local split has the exact offset, and keeps the microseconds") {
    const ITimeManager& times = *getTimeManager();
    const struct {
        int64_t time, offset;
        Calendar expected;
    } cases[] = {{at(2024, 1, 15, 23, 30) + 7'008, hour, {2024, 1, 16, 0, 30, 0, 7, 8, 2}},
                 {at(2024, 7, 1, 12) + 999, 2 * hour, {2024, 7, 1, 14, 0, 0, 0, 999, 1}},
                 {at(2024, 3, 31, 1) - 1, hour, {2024, 3, 31, 1, 59, 59, 999, 999, 0}},
                 {-1, hour, {1900, 1, 1, 0, 59, 59, 999, 999, 1}},
                 {startOf1601 - 2 * hour + 1, hour, {1600, 12, 31, 23, 0, 0, 0, 1, 0}}};
    for (const auto& row : cases) {
        INFO(row.time);
        CHECK(times.getLocalOffsetAt(row.time) == row.offset);
        TimeFields fields;
        times.splitLocal(fields, row.time);
        CHECK(calendarOf(fields) == row.expected);
        CHECK(fields.offset == row.offset);
        CHECK(fields.standardOffset == hour);

        const int64_t whole = row.time - fields.microsecond;
        CHECK(times.toLocal(whole) == whole + row.offset);
        CHECK(times.toUtc(whole + row.offset) == whole);
        times.splitLocalMs(fields, whole / 1000);
        CHECK(times.fromLocalFieldsMs(fields) == whole / 1000);
    }
}

TEST_CASE("local fields give the right time, also next to a change of daylight saving") {
    const struct {
        TimeFields local;
        int64_t expected;
    } cases[] = {{{2024, 3, 31, 0, 30}, at(2024, 3, 30, 23, 30)},
                 {{2024, 3, 31, 1, 30}, at(2024, 3, 31, 0, 30)},
                 {{2024, 3, 31, 3, 0}, at(2024, 3, 31, 1, 0)},
                 {{2024, 10, 27, 1, 30}, at(2024, 10, 26, 23, 30)},
                 {{2024, 10, 27, 3, 0}, at(2024, 10, 27, 2, 0)},
                 // The clock skips the first of these, and shows the second twice.
                 {{2024, 3, 31, 2, 30}, at(2024, 3, 31, 0, 30)},
                 {{2024, 10, 27, 2, 30}, at(2024, 10, 27, 1, 30)}};
    for (auto [local, expected] : cases) CHECK(getTimeManager()->fromLocalFields(local) == expected);
}

TEST_CASE("what is not on the calendar is refused") {
    const ITimeManager& times = *getTimeManager();
    TimeFields invalid[] = {{2023, 2, 29},          {2024, 13, 1},    {2024, 257, 1},
                            {2024, 1, 0},           {2024, 1, 1, 24}, {2024, 1, 1, 0, -1},
                            {2024, 1, 1, 0, 0, 60}, {65'536 + 2024},  {32'000}};
    for (TimeFields& fields : invalid) {
        CHECK_THROWS_AS(times.fromFields(fields), CInvalidArgError);
        CHECK_THROWS_AS(times.fromLocalFields(fields), CInvalidArgError);
    }
    for (int64_t time : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        TimeFields fields;
        CHECK_THROWS_AS(times.splitUtc(fields, time), CInvalidArgError);
        CHECK_THROWS_AS(times.splitLocal(fields, time), CInvalidArgError);
        CHECK_THROWS_AS(times.splitUtcMs(fields, time), CInvalidArgError);
        CHECK_THROWS_AS(times.toUtc(time), CInvalidArgError);
        CHECK(utf8(times.getDateTimeText(time)) == "");
    }
}

TEST_CASE("texts show UTC, in the user's short formats") {
    REQUIRE(GetUserDefaultLangID() == MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    const int64_t time = at(2024, 7, 1, 23, 5) + 42 * second;
    CHECK(utf8(getTimeManager()->getDateText(time)) == "7/1/2024");
    CHECK(utf8(getTimeManager()->getTimeText(time)) == "11:05 PM");
    CHECK(utf8(getTimeManager()->getDateTimeText(time)) == "7/1/2024 11:05 PM");
}

TEST_CASE("a zone's rules, applied by hand, change the offset at the right moment") {
    const auto berlin = zone(-60, {3, 5, 2}, {10, 5, 3});
    const auto newYork = zone(300, {3, 2, 2}, {11, 1, 2});
    const auto sydney = zone(-600, {10, 1, 2}, {4, 1, 3});
    const struct {
        TIME_ZONE_INFORMATION zone;
        int64_t moment, hoursBefore, hoursAfter;
    } cases[] = {{berlin, at(2024, 3, 31, 1), 1, 2},         {berlin, at(2023, 3, 26, 1), 1, 2},
                 {berlin, at(2024, 10, 27, 1), 2, 1},        {berlin, at(2024, 12, 31, 22, 30), 1, 1},
                 {newYork, at(2024, 3, 10, 7), -5, -4},      {newYork, at(2024, 11, 3, 6), -4, -5},
                 {sydney, at(2024, 4, 6, 16), 11, 10},       {sydney, at(2024, 10, 5, 16), 10, 11},
                 {sydney, at(2024, 12, 31, 13, 30), 11, 11}, {zone(-540), at(2024, 7, 1), 9, 9}};
    for (const auto& row : cases) {
        INFO(row.moment);
        const auto offsetAt = [&](int64_t time) { return win32::detail::toLocalByRules(row.zone, time) - time; };
        CHECK(offsetAt(row.moment - 1) == row.hoursBefore * hour);
        CHECK(offsetAt(row.moment) == row.hoursAfter * hour);
        // In the hour after a change, a local time may be ambiguous.
        for (int64_t time : {row.moment - 1, row.moment + hour}) {
            CHECK(win32::detail::toUtcByRules(row.zone, time + offsetAt(time)) == time);
        }
    }
}
