#pragma once

#include <kova/text/encoding/ICharEncoding.h>
#include <kova/text/string/IString.h>

#include <memory>

namespace kova::detail {

/// The bytes of `count` units, where -1 stays -1. Throws COutOfmemoryException if a string cannot have so many, and
/// CInvalidArgError for any other negative count.
int32_t toByteLength(int64_t count, int32_t unitSize = 1);

/// Room for the bytes of a new string, with the terminator already behind them.
class TextBuffer {
public:
    /// Throws COutOfmemoryException, before allocating, for a size that a string cannot have.
    TextBuffer(int64_t byteLength, P<ICharEncoding> encoding);

    uint8_t* data() const { return bytes_.get(); }
    int32_t byteLength() const { return byteLength_; }

    /// Ends the text early, at a place within its room.
    void endAt(const uint8_t* end);

    /// Hands the bytes over, to be freed with array delete.
    uint8_t* release() { return bytes_.release(); }

    /// Hands the bytes over to a new string of `charCount` characters; -1 has them counted.
    P<IString> finish(int32_t charCount);

private:
    std::unique_ptr<uint8_t[]> bytes_;
    int32_t byteLength_;
    P<ICharEncoding> encoding_;
};

}  // namespace kova::detail
