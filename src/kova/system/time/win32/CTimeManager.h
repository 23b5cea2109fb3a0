#pragma once

#include <kova/core/object/CObject.h>
#include <kova/system/time/ITimeManager.h>
#include <kova/win32/Api.h>

namespace kova::win32 {

class CTimeManager : public TObject<CTimeManager>, public virtual ITimeManager {
public:
    CTimeManager();

    int64_t getNowMs() const override;
    int64_t getNow() const override;
    void splitLocalMs(TimeFields& fields, int64_t timeMs) const override;
    void splitLocal(TimeFields& fields, int64_t time) const override;
    void splitUtcMs(TimeFields& fields, int64_t timeMs) const override;
    void splitUtc(TimeFields& fields, int64_t time) const override;
    int64_t fromLocalFields(TimeFields fields) const override;
    int64_t fromLocalFieldsMs(TimeFields fields) const override;
    int64_t fromFieldsMs(TimeFields& fields) const override;
    int64_t fromFields(TimeFields& fields) const override;
    int64_t getStandardOffset() const override;
    int64_t getLocalOffsetAt(int64_t time) const override;
    int64_t toLocal(int64_t time) const override;
    int64_t toUtc(int64_t localTime) const override;
    String getDateText(int64_t time) const override;
    String getTimeText(int64_t time) const override;
    String getDateTimeText(int64_t time) const override;

private:
    /// Null where Windows lacks them.
    decltype(TzSpecificLocalTimeToSystemTime)* localToUtc_ = nullptr;
    decltype(SystemTimeToTzSpecificLocalTime)* utcToLocal_ = nullptr;
};

}  // namespace kova::win32
