#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/streams/Base64.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace kova {

namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The two characters for each value of 12 bits.
constexpr auto characterPairs = [] {
    std::array<std::array<char, 2>, 4096> pairs{};
    for (size_t bits = 0; bits < pairs.size(); ++bits) pairs[bits] = {alphabet[bits >> 6], alphabet[bits & 63]};
    return pairs;
}();

constexpr auto characterValues = [] {
    constexpr uint8_t foreign = 0x80;
    std::array<uint8_t, 256> values{};
    values.fill(foreign);
    for (uint8_t value = 0; value < alphabet.size(); ++value) values[alphabet[value]] = value;
    return values;
}();

/// Encodes three bytes. It reads four, which takes half the time.
void encodeGroup(const uint8_t* bytes, char* text) {
    uint32_t bits;
    std::memcpy(&bits, bytes, sizeof bits);
    bits = __builtin_bswap32(bits);
    std::memcpy(text, &characterPairs[bits >> 20], 2);
    std::memcpy(text + 2, &characterPairs[bits >> 8 & 0xFFF], 2);
}

}  // namespace

size_t getBase64Length(int32_t count) {
    requireArg(count >= 0, "count", "encodeBase64");
    return (uint64_t{8} * count + 5) / 6;
}

void encodeBase64(const void* bytes, int32_t count, char* text) {
    requireBytes(bytes, count, "encodeBase64");
    requireNotNull(text, "text", "encodeBase64");
    auto* next = static_cast<const uint8_t*>(bytes);
    for (; count > 3; count -= 3, next += 3, text += 4) encodeGroup(next, text);

    uint8_t last[4] = {};
    char group[4];
    std::copy_n(next, count, last);
    encodeGroup(last, group);
    *std::copy_n(group, getBase64Length(count), text) = '\0';
}

std::string encodeBase64(const void* bytes, int32_t count) {
    std::string text(getBase64Length(count), '\0');
    encodeBase64(bytes, count, text.data());
    return text;
}

std::vector<uint8_t> decodeBase64(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    text = text.substr(0, text.find('='));
    const auto valueAt = [text](size_t index) { return characterValues[static_cast<uint8_t>(text[index])]; };

    std::vector<uint8_t> bytes(uint64_t{6} * text.size() / 8);
    for (size_t index = 0; index < bytes.size(); ++index) {
        // Each byte is the end of one character and the start of the next.
        const size_t first = index + index / 3, shift = 2 * (index % 3);
        bytes[index] = static_cast<uint8_t>(valueAt(first) << (2 + shift) | valueAt(first + 1) >> (4 - shift));
    }
    return bytes;
}

}  // namespace kova
