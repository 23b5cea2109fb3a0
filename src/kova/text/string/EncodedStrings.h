#pragma once

#include <kova/text/string/CString.h>

// Strings whose class fixes their encoding. A length of -1 runs to the terminator, and only then is a borrowed or
// adopted text taken to be terminated. The constructors from an `IString` transcode it.
namespace kova {

class CWCharString : public TObject<CWCharString, CString> {
public:
    explicit CWCharString(const wchar_t* data, int32_t byteLength = -1, int32_t charCount = -1,
                          StringMode mode = StringMode::Copy);
    explicit CWCharString(const IString* source);
};

class CUTF8String : public TObject<CUTF8String, CString> {
public:
    explicit CUTF8String(const void* data, int32_t byteLength = -1, int32_t charCount = -1,
                         StringMode mode = StringMode::Copy);
    explicit CUTF8String(const IString* source);
};

class CCPString : public TObject<CCPString, CString> {
public:
    explicit CCPString(const void* data, int32_t byteLength = -1, int32_t charCount = -1,
                       StringMode mode = StringMode::Copy);
    explicit CCPString(const IString* source);
};

class CUTF32String : public TObject<CUTF32String, CString> {
public:
    explicit CUTF32String(const CodePoint* data, int32_t count = -1, StringMode mode = StringMode::Copy);
};

class CLatin1String : public TObject<CLatin1String, CString> {
public:
    explicit CLatin1String(const char* data, int32_t length = -1, StringMode mode = StringMode::Copy);
    explicit CLatin1String(const IString* source);
};

/// The null string of the encoding of `Base`.
template <class Unit, class Base>
class TNullString : public TObject<TNullString<Unit, Base>, Base> {
public:
    explicit TNullString(const Unit* data) : TObject<TNullString, Base>(data) {}

    bool isNull() const override { return true; }
};

}  // namespace kova
