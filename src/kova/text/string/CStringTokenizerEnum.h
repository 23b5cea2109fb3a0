#pragma once

#include <kova/core/object/CObject.h>
#include <kova/text/string/String.h>

#include <string>
#include <string_view>

namespace kova {

/// Splits a text at a separator, once from its start to its end or its first U+0000. It belongs to one thread.
///
/// WARNING: the fields BORROW the enumerator's copy of the text. Copy those that are to outlive it.
class CStringTokenizerEnum : public TObject<CStringTokenizerEnum> {
public:
    /// `separator` is one UTF-16 unit.
    CStringTokenizerEnum(const String& source, wchar_t separator);
    CStringTokenizerEnum(const CStringTokenizerEnum&) = delete;
    CStringTokenizerEnum& operator=(const CStringTokenizerEnum&) = delete;

    /// Whether any text is left. A separator goes with the field before it, so no empty field follows a last one.
    bool hasNext() const { return !rest_.empty(); }

    /// The next field, in UTF-16 and not terminated; null for an empty field, and after the end.
    P<IString> next();

private:
    wchar_t separator_;
    std::wstring copy_;
    std::wstring_view rest_ = copy_;
};

}  // namespace kova
