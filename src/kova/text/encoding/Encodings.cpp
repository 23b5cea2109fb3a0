/*
 * Implements the operations of the character encodings once, as a template over the rules in
 * Codec.h, and overrides the few where UTF-8, UTF-16 and the code page differ when read backwards.
 * Positions are byte offsets, and the methods check them before the rules touch the data. Strict
 * calls fail on a broken character, while lenient ones step over it unit by unit. Some backward
 * methods reach the others through virtual calls, so an override in a derived class changes them
 * too.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/text/encoding/Encodings.h>

#include <algorithm>

namespace kova {

using namespace detail;

namespace {

template <class Rules>
constexpr bool isFixedWidth = Rules::unitSize == Rules::maxCharSize;

// The end itself counts as inside, since backward reading starts there.
bool isInside(int32_t pos, int32_t size) { return pos >= 0 && pos <= size; }

}  // namespace

template <class Rules>
int32_t TCharEncoding<Rules>::encode(CodePoint c, uint8_t* buffer, int32_t size, int32_t pos) const {
    const int32_t length = Rules::encodedSize(c);
    // An unchanged offset tells the caller that nothing was written. With size 5 and pos 3, a
    // three-byte UTF-8 character returns 3. The range check precedes the subtraction, so that
    // cannot overflow.
    if (length == 0 || !isInside(pos, size) || size - pos < length) return pos;
    Rules::encode(c, buffer + pos);
    return pos + length;
}

template <class Rules>
int32_t TCharEncoding<Rules>::getCharSize(const uint8_t* data, int32_t size, int32_t pos) const {
    CodePoint c;
    const int32_t next = decode(&c, data, size, pos);
    return next < 0 ? -1 : next - pos;
}

template <class Rules>
int32_t TCharEncoding<Rules>::countChars(const uint8_t* data, int32_t size, int32_t start) const {
    return isInside(start, size) ? countCharsFrom(Rules{}, data, size, start) : 0;
}

template <class Rules>
int32_t TCharEncoding<Rules>::getTerminatedSize(const uint8_t* data) const {
    // Steps by whole units, so the zero byte within a UTF-16 "A" (41 00) does not end the text.
    // The caller must make sure that a zero unit follows, for there is no size to stop at.
    const uint8_t* end = data;
    while (loadUnit<typename Rules::Unit>(end) != 0) end += Rules::unitSize;
    return static_cast<int32_t>(end - data);
}

template <class Rules>
int32_t TCharEncoding<Rules>::getOffsetOfChar(const uint8_t* data, int32_t size, int32_t n) const {
    if (n <= 0) return 0;
    // With equal widths the offset needs no reading: in 8 bytes of UTF-32, n = 2 gives 8 and n = 3
    // gives -1. The comparison also keeps the product within size.
    if (isFixedWidth<Rules>) return n <= size / Rules::unitSize ? n * Rules::unitSize : -1;
    return skipChars(Rules{}, data, std::max(size, 0), 0, n);
}

template <class Rules>
int32_t TCharEncoding<Rules>::findCharStart(const uint8_t* data, int32_t size, int32_t pos) const {
    CodePoint c;
    const int32_t next = decodeLenient(&c, data, size, pos);
    // A valid character takes exactly its encoded size, so its start follows from its end. For the
    // UTF-8 bytes 80 41 read from 0, the end is 2 and the start 1.
    return next < 0 ? -1 : next - Rules::encodedSize(c);
}

// The rules may write to out before they find a character broken, so its value counts only if the
// result is not -1.
template <class Rules>
int32_t TCharEncoding<Rules>::decode(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const {
    return isInside(pos, size) ? Rules::decode(*out, data, size, pos) : -1;
}

template <class Rules>
int32_t TCharEncoding<Rules>::decodeLenient(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const {
    return isInside(pos, size) ? decodeNext(Rules{}, *out, data, size, pos) : -1;
}

template <class Rules>
int32_t TCharEncoding<Rules>::getPreviousCharStart(const uint8_t* data, int32_t size, int32_t pos) const {
    CodePoint c;
    return decodeBackwardLenient(&c, data, size, pos);
}

// Lenient here; the UTF-8 and UTF-16 classes replace it with stricter versions.
template <class Rules>
int32_t TCharEncoding<Rules>::decodeBackward(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const {
    return decodeBackwardLenient(out, data, size, pos);
}

template <class Rules>
int32_t TCharEncoding<Rules>::decodeBackwardLenient(CodePoint* out, const uint8_t* data, int32_t size,
                                                    int32_t pos) const {
    return isInside(pos, size) ? decodePrevious(Rules{}, *out, data, size, pos) : -1;
}

template <class Rules>
int32_t TCharEncoding<Rules>::decodeChars(CodePoint* out, int32_t max, int32_t* count, const uint8_t* data,
                                          int32_t size, int32_t pos, int32_t* offsets) const {
    for (*count = 0; *count < max; ++*count) {
        if (offsets) offsets[*count] = pos;
        // The qualified name makes this a direct call, so an override of decodeLenient would not
        // be used here.
        const int32_t next = TCharEncoding::decodeLenient(out + *count, data, size, pos);
        if (next < 0) break;
        pos = next;
    }
    return pos;
}

// Characters come out last first. For "ab" read from 2, the offsets are 1 and 0, and the result is
// 0. The call in the loop is virtual, so UTF-8 uses its own version.
template <class Rules>
int32_t TCharEncoding<Rules>::decodeCharsBackward(CodePoint* out, int32_t max, int32_t* count, const uint8_t* data,
                                                  int32_t size, int32_t pos, int32_t* offsets) const {
    for (*count = 0; *count < max; ++*count) {
        const int32_t start = decodeBackwardLenient(out + *count, data, size, pos);
        if (start < 0) break;
        if (offsets) offsets[*count] = start;
        pos = start;
    }
    return pos;
}

// The bodies above are visible only here, so another set of rules needs a line here as well as an
// extern one in the header.
template class TCharEncoding<Utf8>;
template class TCharEncoding<Utf16>;
template class TCharEncoding<Utf32>;
template class TCharEncoding<Latin1>;
template class TCharEncoding<CodePage>;

int32_t CUTF8CharEncoding::decodeBackward(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const {
    if (!isInside(pos, size)) return -1;
    int32_t start = pos - 1;
    while (start >= 0 && Utf8::isContinuation(data[start])) --start;
    if (start < 0) return -1;
    // Passing pos as the size makes the character end there. E2 82 AC is accepted from 3, but from
    // 2 it is cut short and gives -1. For 41 80 from 2, the ASCII test accepts the "A" at 0.
    return Utf8::decode(*out, data, pos, start) == pos || data[start] < 0x80 ? start : -1;
}

// For 41 E2 82 AC read from 2, the character at 1 is thus cut off and the "A" at 0 is returned.
int32_t CUTF8CharEncoding::decodeBackwardLenient(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const {
    // A character that reaches beyond `pos` does not count.
    return TCharEncoding::decodeBackwardLenient(out, data, std::min(size, pos), pos);
}

int32_t CUTF16CharEncoding::getPreviousCharStart(const uint8_t* data, int32_t size, int32_t pos) const {
    CodePoint c;
    // Steps back over low surrogates that have no partner: for 41 00 00 DC from 4, the second try
    // finds the "A" at 0.
    for (; isInside(pos, size); pos -= Utf16::unitSize) {
        if (const int32_t start = decodeBackward(&c, data, size, pos); start >= 0) return start;
    }
    return -1;
}

int32_t CUTF16CharEncoding::decodeBackward(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const {
    if (pos < 2 || pos > size) return -1;
    *out = loadUnit<Utf16::Unit>(data + pos - 2);
    if (!isLowSurrogate(*out)) return pos - 2;
    // A low surrogate counts only as the end of a pair: 3D D8 00 DE from 4 gives U+1F600 at 0. If
    // pos is 2, the start is negative and decode returns -1.
    return decode(out, data, size, pos - 4) == pos ? pos - 4 : -1;
}

// The inherited getPreviousCharStart and decodeBackward call this, so they throw too.
int32_t CCPCharEncoding::decodeBackwardLenient(CodePoint*, const uint8_t*, int32_t, int32_t) const {
    throw CMethodNotImplementedError();
}

// Overridden as well because the inherited loop would return quietly when max is 0.
int32_t CCPCharEncoding::decodeCharsBackward(CodePoint*, int32_t, int32_t*, const uint8_t*, int32_t, int32_t,
                                             int32_t*) const {
    throw CMethodNotImplementedError();
}

P<CUTF8CharEncoding> createUTF8Encoding() { return CUTF8CharEncoding::newInstance(); }
P<CUTF16CharEncoding> createUTF16Encoding() { return CUTF16CharEncoding::newInstance(); }
P<CUTF32CharEncoding> createUTF32Encoding() { return CUTF32CharEncoding::newInstance(); }
P<CLatin1CharEncoding> createLatin1Encoding() { return CLatin1CharEncoding::newInstance(); }
P<CCPCharEncoding> createCodePageEncoding() { return CCPCharEncoding::newInstance(); }

// Each getter passes its own create function as the template argument, which gives each encoding a
// separate getService.
const P<CUTF8CharEncoding>& getUTF8Encoding() { return getService<createUTF8Encoding>(); }
const P<CUTF16CharEncoding>& getUTF16Encoding() { return getService<createUTF16Encoding>(); }
const P<CUTF32CharEncoding>& getUTF32Encoding() { return getService<createUTF32Encoding>(); }
const P<CLatin1CharEncoding>& getLatin1Encoding() { return getService<createLatin1Encoding>(); }
const P<CCPCharEncoding>& getCodePageEncoding() { return getService<createCodePageEncoding>(); }

}  // namespace kova
