#pragma once

#include <kova/text/encoding/Codec.h>
#include <kova/text/string/CharSet.h>
#include <kova/text/string/StringPosition.h>

#include <cstdint>

namespace kova {

class IString;
class String;

/// Reads the code points of a text in any form, passing over invalid bytes. It stands between two characters, at first
/// before the first one. It holds no reference to its text, and is cheap to copy.
///
///     StringCursor cursor(text);
///     for (CodePoint c; cursor.read(c);) ...
class StringCursor {
public:
    /// `length` is the number of characters, or -1 if it is not known.
    StringCursor(const void* data, int32_t byteLength, int32_t length, detail::Codec codec)
        : data_(static_cast<const uint8_t*>(data)), byteLength_(byteLength), length_(length), codec_(codec) {}

    /// Each throws CInvalidArgError for a null pointer.
    explicit StringCursor(const String& text);
    explicit StringCursor(const IString* text);
    explicit StringCursor(const wchar_t* text);
    explicit StringCursor(const char* latin1Text);
    explicit StringCursor(const CharSet<wchar_t>& set);
    explicit StringCursor(const CharSet<char>& set);
    explicit StringCursor(const CharSet<CodePoint>& set);
    StringCursor(const CodePoint* characters, int32_t count);

    /// Reads the next character and moves past it; false at the end.
    bool read(CodePoint& c);

    /// Moves back over the previous character and reads it; false at the start.
    bool readBack(CodePoint& c);

    /// Moves past `count` characters. Throws CInvalidArgError if there are fewer.
    void skip(int32_t count) { seek(positionAhead(count)); }

    /// Moves to the next character for which `stop(c)` holds, or past the last one.
    template <class Stop>
    void skipUntil(Stop stop) {
        position_ = codec_.visit([&](auto rules) {
            StringPosition at = position_;
            for (CodePoint c;;) {
                const int32_t next = decodeNext(rules, c, data_, byteLength_, at.byteOffset);
                if (next < 0 || stop(c)) return at;
                at = {at.charIndex + 1, next};
            }
        });
    }

    /// Moves to a position of the text; none is its end. Throws CInvalidArgError for one outside it.
    void seek(StringPosition position);

    /// The position of the character that `read` gives next.
    StringPosition currentPosition() const { return position_; }

    /// The number of characters that `read` can still give.
    int32_t rangeLength() const { return length() - position_.charIndex; }

    /// The position `count` characters further on; beyond the end its byte offset is -1.
    StringPosition positionAhead(int32_t count) const;

    /// The whole text, wherever the cursor stands.
    int32_t length() const { return length_ < 0 ? count() : length_; }
    const uint8_t* data() const { return data_; }
    int32_t byteLength() const { return byteLength_; }
    detail::Codec codec() const { return codec_; }

    /// `offset` without the bytes of an incomplete last unit, after which nothing could be read or written in step.
    int32_t wholeUnits(int32_t offset) const {
        return codec_.unitSize() ? offset - offset % codec_.unitSize() : offset;
    }

    /// Whether every character is known to be one valid unit, so that an algorithm may work on the units.
    bool isUniform() const { return codec_.unitSize() && int64_t{length_} * codec_.unitSize() == byteLength_; }

private:
    int32_t count() const;

    const uint8_t* data_;
    int32_t byteLength_;
    mutable int32_t length_;
    detail::Codec codec_;
    StringPosition position_;
};

}  // namespace kova
