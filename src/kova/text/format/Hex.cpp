#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/IMemoryBlock.h>
#include <kova/text/format/Hex.h>
#include <kova/text/format/detail/Scanner.h>

#include <algorithm>

namespace kova {

namespace {

int32_t takeHexDigit(detail::Scanner& scanner) {
    const auto digit = scanner.takeDigit(16);
    if (!digit) throw CParseError("Error parsing hex data.");
    return *digit;
}

}  // namespace

String bytesToHex(const uint8_t* data, int32_t count) {
    requireArg(data || count < 1, "data", "bytesToHex");
    const size_t length = 2 * static_cast<size_t>(std::max(count, 0));
    if (length >= INT32_MAX) throw COutOfmemoryException("The hex text would be too long.", length);

    constexpr char digits[] = "0123456789abcdef";
    char* const text = new char[length + 1];
    for (int32_t i = 0; i < count; ++i) {
        text[2 * i] = digits[data[i] >> 4];
        text[2 * i + 1] = digits[data[i] & 0xF];
    }
    text[length] = '\0';
    return adoptCPString(text);
}

void hexToBytes(const String& text, IMemoryBlock* block, int32_t offset) {
    const int32_t count = text->getLength() / 2;
    requireNotNull(block, "block", "hexToBytes");
    requireArg(offset >= 0 && offset <= INT32_MAX - count, "offset", "hexToBytes");

    block->setSize(offset + count);
    uint8_t* const bytes = block->getData();
    detail::Scanner scanner(text);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t high = takeHexDigit(scanner);
        bytes[offset + i] = static_cast<uint8_t>(high << 4 | takeHexDigit(scanner));
    }
}

}  // namespace kova
