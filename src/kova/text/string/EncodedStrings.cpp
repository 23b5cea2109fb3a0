/*
 * Fits each string class with its encoding through the base constructor, then provides the
 * ready-made empty and null strings. The getters pass a factory function to getService as its
 * template argument, so the null string of each encoding is asked for separately.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/text/encoding/Encodings.h>
#include <kova/text/string/EncodedStrings.h>
#include <kova/text/string/detail/TextBuffer.h>

namespace kova {

CWCharString::CWCharString(const wchar_t* data, int32_t byteLength, int32_t charCount, StringMode mode)
    : TObject(data, byteLength, charCount, byteLength == -1, getUTF16Encoding().get(), mode) {}

CWCharString::CWCharString(const IString* source) : TObject(source, getUTF16Encoding().get()) {}

CUTF8String::CUTF8String(const void* data, int32_t byteLength, int32_t charCount, StringMode mode)
    : TObject(data, byteLength, charCount, byteLength == -1, getUTF8Encoding().get(), mode) {}

CUTF8String::CUTF8String(const IString* source) : TObject(source, getUTF8Encoding().get()) {}

CCPString::CCPString(const void* data, int32_t byteLength, int32_t charCount, StringMode mode)
    : TObject(data, byteLength, charCount, byteLength == -1, getCodePageEncoding().get(), mode) {}

CCPString::CCPString(const IString* source) : TObject(source, getCodePageEncoding().get()) {}

// The length here counts code points while the base takes bytes, so 3 code points are handed on as
// 12 bytes.
CUTF32String::CUTF32String(const CodePoint* data, int32_t count, StringMode mode)
    : TObject(data, detail::toByteLength(count, sizeof *data), count, count == -1, getUTF32Encoding().get(), mode) {}

// Latin-1 has one byte per character, so a single length serves for both.
CLatin1String::CLatin1String(const char* data, int32_t length, StringMode mode) : TObject(data, length, mode) {}

CLatin1String::CLatin1String(const IString* source) : TObject(source, getLatin1Encoding().get()) {}

namespace {

// Borrowing works because a literal lives as long as the program. This is a plain CUTF8String, so
// it is empty but not null.
P<IString> createEmptyString() { return CUTF8String::newInstance("", -1, -1, StringMode::Borrow); }

template <class Unit, class Base>
P<IString> createNullString() {
    // The terminator dies on return, so the string must copy it. TNullString passes on the pointer
    // alone, which leaves the length at -1 and the mode at Copy.
    const Unit terminator = 0;
    return TNullString<Unit, Base>::newInstance(&terminator);
}

}  // namespace

const P<IString>& getEmptyString() { return getService<createEmptyString>(); }
const P<IString>& getNullUTF8String() { return getService<createNullString<unsigned char, CUTF8String>>(); }
const P<IString>& getNullUTF16String() { return getService<createNullString<wchar_t, CWCharString>>(); }
const P<IString>& getNullUTF32String() { return getService<createNullString<CodePoint, CUTF32String>>(); }
const P<IString>& getNullLatin1String() { return getService<createNullString<char, CLatin1String>>(); }
const P<IString>& getNullCPString() { return getService<createNullString<unsigned char, CCPString>>(); }

}  // namespace kova
