#pragma once

#include <kova/text/string/String.h>

namespace kova {

/// The texts of messages by key. Keys are compared exactly, in any encoding. Any thread may use a localizer.
class IStringLocalizer : public virtual IBase {
public:
    /// Forgets every text; the parent stays.
    virtual void clear() = 0;

    /// Holds the localizer that answers for keys which this one lacks; null for none.
    /// Throws CInvalidArgError if this localizer would become its own ancestor.
    virtual void setParent(IStringLocalizer* parent) = 0;

    /// Registers or replaces a text. A null string counts as no text; an empty one is a text.
    virtual void setString(const String& key, const String& text) = 0;

    /// The text for `key`, else the parent's, else `defaultText` itself.
    virtual String localize(const String& key, const String& defaultText) const = 0;
};

const P<IStringLocalizer>& getStringLocalizer();
P<IStringLocalizer> createStringLocalizer();

/// The process-wide localizer's text for `key`. The framework registers none itself.
inline String localize(const String& key, const String& defaultText) {
    return getStringLocalizer()->localize(key, defaultText);
}

}  // namespace kova
