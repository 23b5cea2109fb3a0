#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/system/time/detail/Calendar.h>
#include <kova/system/time/win32/CTimeManager.h>
#include <kova/system/time/win32/FileTime.h>
#include <kova/system/time/win32/detail/ZoneRules.h>
#include <kova/system/win32/Release.h>
#include <kova/win32/SystemLibrary.h>

#include <optional>
#include <string>

#include <objbase.h>

namespace kova::win32 {

namespace {

using kova::detail::isOnCalendar;
using kova::detail::joinFields;
using kova::detail::microsPerMilli;
using kova::detail::microsPerMinute;
using kova::detail::splitTime;
using kova::detail::timeLimit;

int64_t requireTime(int64_t time, const char* method) {
    requireArg(isOnCalendar(time), "time", method);
    return time;
}

int64_t millisToTime(int64_t timeMs, const char* method) {
    requireArg(timeMs >= -timeLimit / microsPerMilli && timeMs <= timeLimit / microsPerMilli, "timeMs", method);
    return timeMs * microsPerMilli;
}

TIME_ZONE_INFORMATION queryZone() {
    TIME_ZONE_INFORMATION zone{};
    GetTimeZoneInformation(&zone);
    return zone;
}

/// False for a time outside the years that Windows knows.
bool toSystemTime(int64_t time, SYSTEMTIME& systemTime) {
    if (time < fileTimeToTime({}) || !isOnCalendar(time)) return false;
    FILETIME fileTime;
    timeToFileTime(time, fileTime);
    return FileTimeToSystemTime(&fileTime, &systemTime);
}

/// What one of Windows' two zone conversions makes of a time, unless it is missing or refuses.
std::optional<int64_t> convertByWindows(decltype(SystemTimeToTzSpecificLocalTime)* convert,
                                        const TIME_ZONE_INFORMATION* zone, int64_t time) {
    SYSTEMTIME from, to;
    FILETIME result;
    if (!convert || !toSystemTime(time, from) || !convert(zone, &from, &to) || !SystemTimeToFileTime(&to, &result)) {
        return std::nullopt;
    }
    return fileTimeToTime(result);
}

/// `format` is GetDateFormatW or GetTimeFormatW.
String formatForUser(decltype(GetDateFormatW)* format, DWORD flags, int64_t time) {
    SYSTEMTIME systemTime;
    if (!toSystemTime(time, systemTime)) return String::empty();
    const int size = format(LOCALE_USER_DEFAULT, flags, &systemTime, nullptr, nullptr, 0);
    std::wstring text(size, L'\0');
    if (size == 0 || !format(LOCALE_USER_DEFAULT, flags, &systemTime, nullptr, text.data(), size)) {
        return String::empty();
    }
    return makeWCharString(text.data());
}

}  // namespace

CTimeManager::CTimeManager() {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (isVersionAtLeast(5, 1)) {
        localToUtc_ =
            findFunction<decltype(TzSpecificLocalTimeToSystemTime)>(kernel, "TzSpecificLocalTimeToSystemTime");
    }
    if (isNT()) {
        utcToLocal_ =
            findFunction<decltype(SystemTimeToTzSpecificLocalTime)>(kernel, "SystemTimeToTzSpecificLocalTime");
    }
}

int64_t CTimeManager::getNowMs() const { return getNow() / microsPerMilli; }

int64_t CTimeManager::getNow() const {
    FILETIME now;
    CoFileTimeNow(&now);
    return fileTimeToTime(now);
}

void CTimeManager::splitLocalMs(TimeFields& fields, int64_t timeMs) const {
    splitLocal(fields, millisToTime(timeMs, "ITimeManager::splitLocalMs"));
}

void CTimeManager::splitLocal(TimeFields& fields, int64_t time) const {
    const int64_t offset = getLocalOffsetAt(time);
    fields = splitTime(time + offset);
    fields.standardOffset = getStandardOffset();
    fields.offset = offset;
}

void CTimeManager::splitUtcMs(TimeFields& fields, int64_t timeMs) const {
    splitUtc(fields, millisToTime(timeMs, "ITimeManager::splitUtcMs"));
}

void CTimeManager::splitUtc(TimeFields& fields, int64_t time) const {
    fields = splitTime(requireTime(time, "ITimeManager::splitUtc"));
}

int64_t CTimeManager::fromLocalFields(TimeFields fields) const {
    // The offset depends on the time that is sought. Next to a change, a first guess may lie on the wrong side of it;
    // the offset at that guess is then the right one, unless the clock skips these fields.
    const int64_t localTime = fromFields(fields);
    const int64_t guess = localTime - getLocalOffsetAt(localTime);
    const int64_t corrected = localTime - getLocalOffsetAt(guess);
    return corrected == guess || toLocal(corrected) == localTime ? corrected : guess;
}

int64_t CTimeManager::fromLocalFieldsMs(TimeFields fields) const { return fromLocalFields(fields) / microsPerMilli; }

int64_t CTimeManager::fromFieldsMs(TimeFields& fields) const { return fromFields(fields) / microsPerMilli; }

int64_t CTimeManager::fromFields(TimeFields& fields) const {
    const std::optional<int64_t> time = joinFields(fields);
    requireArg(time.has_value(), "fields", "ITimeManager::fromFields");
    fields.weekday = splitTime(*time).weekday;
    return *time;
}

int64_t CTimeManager::getStandardOffset() const { return -queryZone().Bias * microsPerMinute; }

int64_t CTimeManager::getLocalOffsetAt(int64_t time) const {
    // The conversion drops microseconds, which must not count towards the offset.
    const int64_t whole = time - splitTime(requireTime(time, "ITimeManager::getLocalOffsetAt")).microsecond;
    return toLocal(whole) - whole;
}

int64_t CTimeManager::toLocal(int64_t time) const {
    const auto localTime = convertByWindows(utcToLocal_, nullptr, requireTime(time, "ITimeManager::toLocal"));
    return localTime ? *localTime : detail::toLocalByRules(queryZone(), time);
}

int64_t CTimeManager::toUtc(int64_t localTime) const {
    const TIME_ZONE_INFORMATION zone = queryZone();
    const auto time = convertByWindows(localToUtc_, &zone, requireTime(localTime, "ITimeManager::toUtc"));
    return time ? *time : detail::toUtcByRules(zone, localTime);
}

String CTimeManager::getDateText(int64_t time) const { return formatForUser(GetDateFormatW, DATE_SHORTDATE, time); }

String CTimeManager::getTimeText(int64_t time) const { return formatForUser(GetTimeFormatW, TIME_NOSECONDS, time); }

String CTimeManager::getDateTimeText(int64_t time) const {
    const String date = getDateText(time);
    const String clock = getTimeText(time);
    return date->isEmpty() || clock->isEmpty() ? date : date + L" " + clock;
}

}  // namespace kova::win32

namespace kova {

P<ITimeManager> createTimeManager() { return win32::CTimeManager::newInstance(); }

const P<ITimeManager>& getTimeManager() { return getService<createTimeManager>(); }

}  // namespace kova
