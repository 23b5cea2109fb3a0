#include <kova/core/errors/ObjectErrors.h>
#include <kova/system/CMacAddress.h>
#include <kova/text/format/CStringFormat.h>
#include <kova/text/string/detail/UTF8Bytes.h>

#include <algorithm>
#include <charconv>
#include <span>

namespace kova {

namespace {

bool readBytes(std::string_view text, std::span<uint8_t, 6> bytes) {
    const bool isSeparated = text.size() == 17 && (text[2] == '-' || text[2] == ':');
    if (!isSeparated && text.size() != 12) return false;
    for (size_t index = 0; index < bytes.size(); ++index) {
        const char* pair = text.data() + index * (isSeparated ? 3 : 2);
        if (isSeparated && index > 0 && pair[-1] != text[2]) return false;
        if (std::from_chars(pair, pair + 2, bytes[index], 16).ptr != pair + 2) return false;
    }
    return true;
}

}  // namespace

CMacAddress::CMacAddress(const uint8_t* bytes) {
    std::copy_n(requireNotNull(bytes, "bytes", "CMacAddress::CMacAddress"), bytes_.size(), bytes_.begin());
}

void CMacAddress::parse(const String& text) {
    decltype(bytes_) bytes;
    if (!readBytes(detail::utf8BytesOf(text), bytes)) {
        throw CException(CStringFormat("Could not parse mac address '%s'").doString(text).toString(), null);
    }
    bytes_ = bytes;
}

String CMacAddress::toString() const {
    CStringFormat format("%.2X-%.2X-%.2X-%.2X-%.2X-%.2X");
    for (const uint8_t byte : bytes_) format.doInt(byte, false);
    return format.toString();
}

}  // namespace kova
