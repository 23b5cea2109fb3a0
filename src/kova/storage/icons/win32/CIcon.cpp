#include <kova/storage/icons/win32/CIcon.h>

#include <cstdlib>

namespace kova::win32 {

IconSize CIcon::getSize() const {
    ICONINFO info{};
    if (!GetIconInfo(handle_, &info)) return {};
    const BitmapHandle color(info.hbmColor), mask(info.hbmMask);

    BITMAP bitmap{};
    GetObjectW(color ? color.get() : mask.get(), sizeof bitmap, &bitmap);
    // A monochrome icon has its two masks in one bitmap, one above the other.
    return {std::abs(bitmap.bmWidth), std::abs(bitmap.bmHeight) / (color ? 1 : 2)};
}

}  // namespace kova::win32
