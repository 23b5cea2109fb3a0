#pragma once

#include <kova/core/object/CObject.h>
#include <kova/text/encoding/Codec.h>
#include <kova/text/encoding/ICharEncoding.h>

namespace kova {

/// The eighteen operations of an encoding, from its rules in Codec.h.
template <class Rules>
class TCharEncoding : public CObject, public virtual ICharEncoding {
public:
    uint32_t getId() const override { return Rules::id; }
    const char* getName() const override { return Rules::name; }
    int32_t getMaxCharSize() const override { return Rules::maxCharSize; }
    int32_t encode(CodePoint c, uint8_t* buffer, int32_t size, int32_t pos) const override;
    int32_t getEncodedSize(CodePoint c) const override { return Rules::encodedSize(c); }
    int32_t getCharSize(const uint8_t* data, int32_t size, int32_t pos) const override;
    int32_t countChars(const uint8_t* data, int32_t size, int32_t start = 0) const override;
    int32_t getTerminatedSize(const uint8_t* data) const override;
    int32_t getOffsetOfChar(const uint8_t* data, int32_t size, int32_t n) const override;
    int32_t findCharStart(const uint8_t* data, int32_t size, int32_t pos) const override;
    int32_t decode(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const override;
    int32_t decodeLenient(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const override;
    bool canDecodeBackward() const override { return true; }
    int32_t getPreviousCharStart(const uint8_t* data, int32_t size, int32_t pos) const override;
    int32_t decodeBackward(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const override;
    int32_t decodeBackwardLenient(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const override;
    int32_t decodeChars(CodePoint* out, int32_t max, int32_t* count, const uint8_t* data, int32_t size, int32_t pos,
                        int32_t* offsets = nullptr) const override;
    int32_t decodeCharsBackward(CodePoint* out, int32_t max, int32_t* count, const uint8_t* data, int32_t size,
                                int32_t pos, int32_t* offsets = nullptr) const override;
};

extern template class TCharEncoding<detail::Utf8>;
extern template class TCharEncoding<detail::Utf16>;
extern template class TCharEncoding<detail::Utf32>;
extern template class TCharEncoding<detail::Latin1>;
extern template class TCharEncoding<detail::CodePage>;

/// Holds every code point up to U+10FFFF, surrogates too.
class CUTF8CharEncoding : public TObject<CUTF8CharEncoding, TCharEncoding<detail::Utf8>> {
public:
    /// Passes over stray continuation bytes after an ASCII character.
    int32_t decodeBackward(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const override;
    int32_t decodeBackwardLenient(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const override;
};

/// Little-endian, without a byte-order mark. Holds no surrogate as a character.
class CUTF16CharEncoding : public TObject<CUTF16CharEncoding, TCharEncoding<detail::Utf16>> {
public:
    /// Both take an unpaired high surrogate for a character.
    int32_t getPreviousCharStart(const uint8_t* data, int32_t size, int32_t pos) const override;
    int32_t decodeBackward(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const override;
};

/// Little-endian. Holds any 32-bit value.
class CUTF32CharEncoding : public TObject<CUTF32CharEncoding, TCharEncoding<detail::Utf32>> {};

/// One byte for each character; those above U+00FF are written as '?'.
class CLatin1CharEncoding : public TObject<CLatin1CharEncoding, TCharEncoding<detail::Latin1>> {};

/// One byte for each character up to U+00FF, whatever the locale. Holds no others, and is not read backwards.
class CCPCharEncoding : public TObject<CCPCharEncoding, TCharEncoding<detail::CodePage>> {
public:
    bool canDecodeBackward() const override { return false; }
    int32_t decodeBackwardLenient(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const override;
    int32_t decodeCharsBackward(CodePoint* out, int32_t max, int32_t* count, const uint8_t* data, int32_t size,
                                int32_t pos, int32_t* offsets = nullptr) const override;
};

const P<CUTF8CharEncoding>& getUTF8Encoding();
const P<CUTF16CharEncoding>& getUTF16Encoding();
const P<CUTF32CharEncoding>& getUTF32Encoding();
const P<CLatin1CharEncoding>& getLatin1Encoding();
const P<CCPCharEncoding>& getCodePageEncoding();

P<CUTF8CharEncoding> createUTF8Encoding();
P<CUTF16CharEncoding> createUTF16Encoding();
P<CUTF32CharEncoding> createUTF32Encoding();
P<CLatin1CharEncoding> createLatin1Encoding();
P<CCPCharEncoding> createCodePageEncoding();

}  // namespace kova
