#pragma once

#include <kova/text/string/String.h>

#include <string>
#include <string_view>

namespace kova::win32 {

/// A `String` as the terminated argument of a wide Windows call: `DeleteFileW(WideText(path))`.
class WideText {
public:
    explicit WideText(const String& text) : text_(toUTF16(text)) {}

    const wchar_t* get() const { return static_cast<const wchar_t*>(text_->getData()); }
    operator const wchar_t*() const { return get(); }

    /// The UTF-16 units, without the terminator.
    std::wstring_view view() const { return {get(), text_->getByteLength() / sizeof(wchar_t)}; }

private:
    String text_;
};

/// A copy of the text's UTF-16 units, to keep or to edit.
inline std::wstring toWide(const String& text) { return std::wstring(WideText(text).view()); }

}  // namespace kova::win32
