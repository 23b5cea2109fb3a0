#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/icons/win32/detail/EmbeddedIcons.h>
#include <kova/storage/streams/Base64.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/text/string/detail/UTF8Bytes.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>

namespace kova::win32::detail {

namespace {

struct Header {
    uint32_t width;
    uint32_t height;
};

constexpr int32_t bytesPerPixel = 4;

/// The text is a third longer than the bytes, and must fit a string in UTF-16.
constexpr int64_t maxImageBytes = INT32_MAX / 3;

IconHandle createColorIcon(int32_t width, int32_t height, std::span<const uint8_t> pixels) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // The top row comes first.
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 8 * bytesPerPixel;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const BitmapHandle color(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!color) return {};
    std::ranges::copy(pixels, static_cast<uint8_t*>(bits));

    // Windows draws by the mask where an image has no alpha at all, so that must not be left undefined.
    const std::vector<uint16_t> opaque((width + 15) / 16 * height);
    const BitmapHandle mask(CreateBitmap(width, height, 1, 1, opaque.data()));
    if (!mask) return {};

    ICONINFO icon{TRUE, 0, 0, mask.get(), color.get()};
    return IconHandle(CreateIconIndirect(&icon));
}

}  // namespace

String encodeEmbeddedIcon(const void* pixels, int32_t stride, int32_t rows) {
    constexpr const char* method = "CIconFactory::makeEmbeddedIconURI";
    const int64_t rowBytes = std::abs(int64_t{stride}), imageBytes = rowBytes * std::max(rows, 0);
    requireArg(rowBytes % bytesPerPixel == 0, "stride", method);
    requireArg(imageBytes <= maxImageBytes, "rows", method);
    requireArg(pixels || imageBytes == 0, "pixels", method);

    const Header header{static_cast<uint32_t>(rowBytes / bytesPerPixel), static_cast<uint32_t>(rows)};
    std::vector<uint8_t> data(sizeof header + imageBytes);
    std::memcpy(data.data(), &header, sizeof header);
    ptrdiff_t row = 0;
    for (auto out = data.begin() + sizeof header; out != data.end(); row += stride) {
        out = std::copy_n(static_cast<const uint8_t*>(pixels) + row, rowBytes, out);
    }
    return makeUTF8String(encodeBase64(data.data(), static_cast<int32_t>(data.size())));
}

IconHandle decodeEmbeddedIcon(const String& text) {
    // A Base64 stream ends its text with a zero byte, which a URI holds as an escape.
    const String digits = text.substring(StringPosition::start, text->find("%00"));
    const std::vector<uint8_t> data = decodeBase64(kova::detail::utf8BytesOf(digits));

    Header header;
    if (data.size() < sizeof header) throw CEndOfStreamError();
    std::memcpy(&header, data.data(), sizeof header);
    const auto pixels = std::span(data).subspan(sizeof header);
    const uint64_t pixelCount = uint64_t{header.width} * header.height;
    if (pixelCount > pixels.size() / bytesPerPixel) throw CEndOfStreamError();
    if (pixelCount == 0) return {};
    return createColorIcon(header.width, header.height, pixels.first(pixelCount * bytesPerPixel));
}

}  // namespace kova::win32::detail
