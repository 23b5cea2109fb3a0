#pragma once

#include <kova/text/string/StringCursor.h>

#include <cstdint>

namespace kova::detail {

/// What a text takes in some encoding, without the characters which that cannot hold.
struct EncodedSize {
    int64_t bytes = 0;
    int32_t chars = 0;
    bool complete = true;
};

EncodedSize measureText(const StringCursor& text, Codec target);

/// Writes the bytes that `measureText` has counted, and returns the place after them.
uint8_t* encodeText(const StringCursor& text, Codec target, uint8_t* out);

}  // namespace kova::detail
