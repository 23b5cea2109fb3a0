#pragma once

#include <kova/core/threading/CMutex.h>
#include <kova/core/values/CValueList.h>
#include <kova/text/format/IStringLocalizer.h>

namespace kova {

/// A localizer over a value list. It asks its parent with its own mutex held, so locks go from child to parent.
class CStringLocalizer : public TObject<CStringLocalizer>, public virtual IStringLocalizer {
public:
    void clear() override;
    void setParent(IStringLocalizer* parent) override;
    void setString(const String& key, const String& text) override;
    String localize(const String& key, const String& defaultText) const override;

private:
    /// Replaces the parent with `parent`, which receives the old one; false if that would close a cycle.
    bool swapParent(P<IStringLocalizer>& parent);

    CValueList texts_;
    P<IStringLocalizer> parent_;
    CMutex mutex_;

    /// How many of the locking thread's lookups are waiting for the parent.
    mutable int32_t nesting_ = 0;
};

}  // namespace kova
