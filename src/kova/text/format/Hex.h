#pragma once

#include <kova/text/string/String.h>

#include <cstdint>

namespace kova {

class IMemoryBlock;

/// Two lower-case hexadecimal digits for each byte, as a code-page string. A count below 1 gives an empty one.
String bytesToHex(const uint8_t* data, int32_t count);

/// Writes one byte for each two hexadecimal digits into `block`, from `offset` on, and makes the block end there. An
/// odd last character is ignored. Any other that is no such digit throws CParseError, and leaves the block at its new
/// size with the bytes before it. Throws CInvalidArgError for a negative offset, or one that takes the size to 2 GiB.
void hexToBytes(const String& text, IMemoryBlock* block, int32_t offset = 0);

}  // namespace kova
