#pragma once

#include <kova/core/object/IBase.h>
#include <kova/text/unicode/CodePoint.h>

#include <cstdint>

namespace kova {

/// The tag of an encoding: four ASCII letters in memory order.
constexpr uint32_t makeEncodingId(const char (&letters)[5]) {
    return letters[0] | letters[1] << 8 | letters[2] << 16 | letters[3] << 24;
}

inline constexpr uint32_t UTF8EncodingId = makeEncodingId("UTF8");
inline constexpr uint32_t UTF16EncodingId = makeEncodingId("UF16");
inline constexpr uint32_t UTF32EncodingId = makeEncodingId("UF32");
inline constexpr uint32_t Latin1EncodingId = makeEncodingId("LAT1");
inline constexpr uint32_t CodePageEncodingId = makeEncodingId("CDPG");

/// Turns code points into bytes and back, in a caller's buffer of `size` bytes. Offsets count bytes, and -1 means none.
/// Lenient operations pass over invalid bytes and never make a replacement character. Any thread may use an encoding.
class ICharEncoding : public virtual IBase {
public:
    virtual uint32_t getId() const = 0;
    virtual const char* getName() const = 0;

    /// The most bytes that one character can take.
    virtual int32_t getMaxCharSize() const = 0;

    /// Writes `c` at `pos` and returns the offset after it; `pos` itself if `c` does not fit or cannot be held.
    virtual int32_t encode(CodePoint c, uint8_t* buffer, int32_t size, int32_t pos) const = 0;

    /// The bytes that `c` takes; 0 if the encoding cannot hold it.
    virtual int32_t getEncodedSize(CodePoint c) const = 0;

    /// The bytes of the valid character at `pos`.
    virtual int32_t getCharSize(const uint8_t* data, int32_t size, int32_t pos) const = 0;

    /// The number of valid characters from the offset `start` on.
    virtual int32_t countChars(const uint8_t* data, int32_t size, int32_t start = 0) const = 0;

    /// The bytes before the first encoded 0.
    virtual int32_t getTerminatedSize(const uint8_t* data) const = 0;

    /// The offset just after the first `n` characters.
    virtual int32_t getOffsetOfChar(const uint8_t* data, int32_t size, int32_t n) const = 0;

    /// The first offset from `pos` on at which a valid character starts.
    virtual int32_t findCharStart(const uint8_t* data, int32_t size, int32_t pos) const = 0;

    /// Reads the valid character at `pos` and returns the offset after it.
    virtual int32_t decode(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const = 0;

    /// Reads the first valid character from `pos` on and returns the offset after it.
    virtual int32_t decodeLenient(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const = 0;

    /// Where this is false, the four backward operations throw CMethodNotImplementedError.
    virtual bool canDecodeBackward() const = 0;

    /// The offset of the character before `pos`.
    virtual int32_t getPreviousCharStart(const uint8_t* data, int32_t size, int32_t pos) const = 0;

    /// Reads the character that ends at `pos` and returns its offset.
    virtual int32_t decodeBackward(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const = 0;

    /// Reads the nearest valid character before `pos` and returns its offset.
    virtual int32_t decodeBackwardLenient(CodePoint* out, const uint8_t* data, int32_t size, int32_t pos) const = 0;

    /// Reads up to `max` characters leniently, stores their number in `count`, and returns the offset after the last.
    /// `offsets` has room for `max` entries, or is null; it receives the offset at which each read began.
    virtual int32_t decodeChars(CodePoint* out, int32_t max, int32_t* count, const uint8_t* data, int32_t size,
                                int32_t pos, int32_t* offsets = nullptr) const = 0;

    /// As `decodeChars`, towards the start: `offsets` receives where each character starts, and the last is returned.
    virtual int32_t decodeCharsBackward(CodePoint* out, int32_t max, int32_t* count, const uint8_t* data, int32_t size,
                                        int32_t pos, int32_t* offsets = nullptr) const = 0;
};

}  // namespace kova
