#pragma once

#include <kova/text/string/IString.h>

#include <string_view>

namespace kova {

/// The tag of the null string, which stands for a missing text: `String text = null;`.
inline constexpr struct Null {
} null;

/// The handle in which text is passed. It always refers to a string object (`->`), which never changes, so copying a
/// handle copies no text. A handle that was moved from may only be assigned to or destroyed.
///
/// WARNING: a pointer to *constant* characters is taken for a literal and BORROWED. The characters must outlive every
/// handle and slice that shares them, so never pass `c_str()`: copy with `makeWCharString` or one of its relatives.
class String {
public:
    /// The UTF-8 null string.
    String(Null = null);

    /// Borrows code-page text. A null pointer gives a null string, here and below.
    String(const char* literal);
    /// Copies code-page text.
    String(char* buffer);
    /// Borrows UTF-16 text.
    String(const wchar_t* literal);
    /// Copies UTF-16 text.
    String(wchar_t* buffer);
    /// Copies UTF-32 text.
    String(const CodePoint* text);

    /// Shares a string object.
    template <detail::ViewableAs<const IString> S>
    String(P<S> object) : object_(std::move(object)) {
        if (!object_) *this = null;
    }
    String(const IString* object) : String(PC<IString>(object)) {}

    String(const String& other) : String(other.object_) {}
    String(String&&) = default;
    String& operator=(const String& other) { return *this = String(other); }
    String& operator=(String&&) = default;

    /// The shared empty string, which is not null.
    static String empty();

    /// No operation changes a string object, so it is handed out as objects are stored: without `const`.
    IString* get() const { return const_cast<IString*>(object_.get()); }
    const IString* operator->() const { return object_.get(); }
    const IString& operator*() const { return *object_; }

    /// The result has this string's encoding where it can; a Latin-1 string writes '?' (see `concat`).
    String operator+(const String& text) const { return object_->append(text); }
    String operator+(const char* text) const { return object_->append(text); }
    String operator+(const wchar_t* text) const { return object_->append(text); }
    String& operator+=(const String& text) { return *this = *this + text; }
    String& operator+=(const char* text) { return *this = *this + text; }
    String& operator+=(const wchar_t* text) { return *this = *this + text; }

    /// The same characters, in any encoding. A null string equals an empty one.
    bool operator==(const String& text) const { return object_->equals(text); }
    bool operator==(const char* text) const { return object_->equals(text); }
    bool operator==(const wchar_t* text) const { return object_->equals(text); }
    /// Ask `->isNull()`.
    bool operator==(Null) const = delete;

    String replace(const String& what, const String& with) const { return object_->replace(what, with); }
    String replace(const char* what, const char* with) const { return object_->replace(what, with); }

    String replaceRange(StringPosition at, int32_t removeCount, const String& text) const {
        return object_->replaceRange(at, removeCount, text);
    }
    String replaceRange(StringPosition at, int32_t removeCount, const wchar_t* text) const {
        return object_->replaceRange(at, removeCount, text);
    }

    String substring(int32_t from, int32_t to = -1) const { return object_->substring(from, to); }
    String substring(StringPosition from, StringPosition to = StringPosition::none) const {
        return object_->substring(from, to);
    }

    bool startsWith(const char* text, StringPosition at = StringPosition::start) const {
        return object_->startsWith(text, at);
    }

    String trim(CodePoint c = ' ') const { return object_->trim(c); }
    String toLowerCase() const { return object_->toLowerCase(); }

private:
    PC<IString> object_;
};

inline String operator+(const char* text, const String& string) { return string->prepend(text); }
inline String operator+(const wchar_t* text, const String& string) { return string->prepend(text); }

/// Each copies `length` units, or with -1 those before a 0 unit. Null data gives the encoding's null string.
String makeWCharString(const wchar_t* data, int32_t length = -1);
String makeUTF8String(const char* data, int32_t length = -1);
String makeUTF32String(const CodePoint* data, int32_t length = -1);
String makeLatin1String(const char* data, int32_t length = -1);
String makeCPString(const char* data, int32_t length = -1);

/// Each copies the units. The result is never a null string.
String makeWCharString(std::wstring_view units);
String makeUTF8String(std::string_view units);

/// Refers to `length` units, which must outlive the string. They need no terminator.
String borrowWCharString(const wchar_t* data, int32_t length);

/// Each takes over a terminated buffer that was made with `new[]`.
String adoptWCharString(wchar_t* buffer);
String adoptCPString(char* buffer);

/// UTF-8 bytes as a UTF-16 string, up to the first U+0000. The result is never a null string.
String utf8ToWCharString(const char* data, int32_t length = -1);

/// Each gives the text in its encoding, terminated: the same object if it already is, and a null string for a null one.
/// Characters that the encoding cannot hold are left out, except that Latin-1 writes '?'.
String toUTF16(const String& text);
String toUTF8(const String& text);
String toCodePage(const String& text);
String toLatin1(const String& text);

/// The process-wide string constants.
const P<IString>& getEmptyString();
const P<IString>& getNullUTF8String();
const P<IString>& getNullUTF16String();
const P<IString>& getNullUTF32String();
const P<IString>& getNullLatin1String();
const P<IString>& getNullCPString();

}  // namespace kova
