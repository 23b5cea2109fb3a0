#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/streams/Base64.h>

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

void encodeGroup(const uint8_t* bytes, char* text) {
    const uint32_t bits = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
    std::memcpy(text, &characterPairs[bits >> 12], 2);
    std::memcpy(text + 2, &characterPairs[bits & 0xFFF], 2);
}

}  // namespace

std::string encodeBase64(const void* bytes, int32_t count) {
    requireBytes(bytes, count, "encodeBase64");
    std::string text((uint64_t{8} * count + 5) / 6, '\0');
    auto* in = static_cast<const uint8_t*>(bytes);
    char* out = text.data();
    for (; count >= 3; count -= 3, in += 3, out += 4) encodeGroup(in, out);
    if (count > 0) {
        const uint8_t padded[3] = {in[0], count > 1 ? in[1] : uint8_t{0}, 0};
        char group[4];
        encodeGroup(padded, group);
        std::memcpy(out, group, count + 1);
    }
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
