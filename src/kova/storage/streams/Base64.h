#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Base64 in the alphabet of RFC 4648, without padding and without line breaks. A failed allocation throws.
namespace kova {

/// The number of characters in the text for `count` bytes. A negative count throws CInvalidArgError, below too.
size_t getBase64Length(int32_t count);

/// Writes the text for `count` bytes, and a terminator, to a buffer that has room for both.
void encodeBase64(const void* bytes, int32_t count, char* text);

/// The same, as a new text.
std::string encodeBase64(const void* bytes, int32_t count);

/// The bytes of a text, which ends at its first "=" or zero byte. Other characters outside the alphabet are neither
/// refused nor skipped, and give bytes without meaning.
std::vector<uint8_t> decodeBase64(std::string_view text);

}  // namespace kova
