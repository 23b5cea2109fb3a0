#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/string/EncodedStrings.h>
#include <kova/text/string/String.h>
#include <kova/text/string/detail/TextBuffer.h>

#include <memory>

namespace kova {

using detail::toByteLength;

namespace {

using Constant = const P<IString>& (*)();

/// A new `Class` over `data`, or the null string where there is no data.
template <class Class, class... Arguments>
String make(Constant getNull, const auto* data, Arguments... arguments) {
    if (!data) return getNull();
    return Class::newInstance(data, arguments...);
}

template <class Class, class Unit>
String adopt(Constant getNull, Unit* buffer) {
    std::unique_ptr<Unit[]> untilAdopted(buffer);
    String string = make<Class>(getNull, buffer, -1, -1, StringMode::Adopt);
    untilAdopted.release();
    return string;
}

template <class Class>
String convert(const String& text, uint32_t id, Constant getNull) {
    if (text->hasEncodingId(id)) return text->toTerminated();
    if (text->isNull()) return getNull();
    return Class::newInstance(text.get());
}

}  // namespace

String::String(Null) : object_(getNullUTF8String()) {}

String::String(const char* literal) : String(make<CCPString>(getNullUTF8String, literal, -1, -1, StringMode::Borrow)) {}

String::String(char* buffer) : String(makeCPString(buffer)) {}

String::String(const wchar_t* literal)
    : String(make<CWCharString>(getNullUTF16String, literal, -1, -1, StringMode::Borrow)) {}

String::String(wchar_t* buffer) : String(makeWCharString(buffer)) {}

String::String(const CodePoint* text) : String(makeUTF32String(text)) {}

String String::empty() { return getEmptyString(); }

String makeWCharString(const wchar_t* data, int32_t length) {
    return make<CWCharString>(getNullUTF16String, data, toByteLength(length, sizeof *data));
}

String makeUTF8String(const char* data, int32_t length) { return make<CUTF8String>(getNullUTF8String, data, length); }

String makeUTF32String(const CodePoint* data, int32_t length) {
    return make<CUTF32String>(getNullUTF32String, data, length);
}

String makeLatin1String(const char* data, int32_t length) {
    return make<CLatin1String>(getNullLatin1String, data, length);
}

String makeCPString(const char* data, int32_t length) { return make<CCPString>(getNullCPString, data, length); }

String makeWCharString(std::wstring_view units) {
    return CWCharString::newInstance(units.data(), toByteLength(units.size(), sizeof(wchar_t)));
}

String makeUTF8String(std::string_view units) {
    return CUTF8String::newInstance(units.data(), toByteLength(units.size()));
}

String borrowWCharString(const wchar_t* data, int32_t length) {
    requireNotNull(data, "data", "borrowWCharString");
    return CWCharString::newInstance(data, toByteLength(length, sizeof *data), -1, StringMode::Borrow);
}

String adoptWCharString(wchar_t* buffer) { return adopt<CWCharString>(getNullUTF16String, buffer); }

String adoptCPString(char* buffer) { return adopt<CCPString>(getNullCPString, buffer); }

String utf8ToWCharString(const char* data, int32_t length) {
    return makeWCharString(static_cast<const wchar_t*>(toUTF16(makeUTF8String(data, length))->getData()));
}

String toUTF16(const String& text) { return convert<CWCharString>(text, UTF16EncodingId, getNullUTF16String); }

String toUTF8(const String& text) { return convert<CUTF8String>(text, UTF8EncodingId, getNullUTF8String); }

String toCodePage(const String& text) { return convert<CCPString>(text, CodePageEncodingId, getNullCPString); }

String toLatin1(const String& text) { return convert<CLatin1String>(text, Latin1EncodingId, getNullLatin1String); }

}  // namespace kova
