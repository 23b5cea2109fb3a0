#include <kova/storage/filesystem/win32/detail/FileSystemIcon.h>
#include <kova/storage/icons/IIconFactory.h>

#include <algorithm>
#include <string_view>

namespace kova::win32::detail {

namespace {

constexpr int32_t side = 16;

constexpr std::string_view picture = "                "
                                     "                "
                                     "                "
                                     "   ##########   "
                                     "  #..........#  "
                                     "  #..........#  "
                                     " #............# "
                                     " #............# "
                                     "################"
                                     "#==============#"
                                     "#=######====oo=#"
                                     "#==============#"
                                     "################"
                                     " -------------- "
                                     "                "
                                     "                ";
static_assert(picture.size() == side * side);

/// As 0xAARRGGBB, which lies in memory as blue, green, red and alpha.
constexpr uint32_t colorOf(char pixel) {
    switch (pixel) {
    case '#': return 0xFF4A5058;
    case '.': return 0xFFE4E7EB;
    case '=': return 0xFFA9B0B9;
    case 'o': return 0xFF3CC850;
    case '-': return 0x40000000;
    default: return 0;
    }
}

}  // namespace

P<IURI> makeFileSystemIconURI() {
    uint32_t pixels[side * side];
    std::ranges::transform(picture, pixels, colorOf);
    return getIconFactory()->makeEmbeddedIconURI(pixels, side * sizeof *pixels, side);
}

}  // namespace kova::win32::detail
