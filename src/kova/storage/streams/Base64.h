#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Base64 in the alphabet of RFC 4648, without padding and without line breaks. A failed allocation throws.
namespace kova {

/// The text for `count` bytes. Throws CInvalidArgError for a negative count.
std::string encodeBase64(const void* bytes, int32_t count);

/// The bytes of a text, which ends at its first "=" or zero byte. Other characters outside the alphabet are neither
/// refused nor skipped, and give bytes without meaning.
std::vector<uint8_t> decodeBase64(std::string_view text);

}  // namespace kova
