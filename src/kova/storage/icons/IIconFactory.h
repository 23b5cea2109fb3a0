#pragma once

#include <kova/storage/icons/IIcon.h>
#include <kova/text/uri/IURI.h>

namespace kova {

/// The stock icons of a file that has no other, and of a program.
inline constexpr int32_t StockIconFile = 1;
inline constexpr int32_t StockIconProgram = 2;

/// Icons travel as URIs, and only the code that draws one loads it. Any thread may use the factory.
///
///     winsysicon:3                    an index in the system image list
///     iconfile:///C:/a.dll#2          an icon of a file, by its index; without one, or with -1, an icon file
///     winresicon:shell32.dll,-4       an icon of a module, by its index or its negated resource id
///     embeddedresourceicon:EAAAAB...  in Base64: width and height, 32 bits each, and the pixels from the top row on
///     winHandle:/65571                an icon handle of this process
///     winModRes://4194304/*101        an icon resource of a loaded module, by default the program; "*" stands for "#"
///
/// Any other URI is that of an icon file.
class IIconFactory : public virtual IBase {
public:
    /// A new icon with a handle of its own. It has the system's small size, unless it is embedded or a handle's copy.
    /// Throws CParseError for a malformed number, CEndOfStreamError for embedded data that ends early, and CError if
    /// there is no such icon.
    virtual P<IIcon> loadIcon(const IURI* uri) const = 0;

    /// A new URI for one of thirteen icons that come with Windows. Any index outside 0 to 12 gives the "unknown" icon.
    virtual P<IURI> getStockIconURI(int32_t index) const = 0;

    /// A URI that holds a copy of an image. Each pixel is four bytes: blue, green, red and alpha. `pixels` is the top
    /// row, and `stride` the bytes of a row, negated if the rows are stored from the bottom up.
    /// Throws CInvalidArgError for a row that is not whole pixels, missing pixels, or an image too large for a text.
    virtual P<IURI> makeEmbeddedIconURI(const void* pixels, int32_t stride, int32_t rows) const = 0;
};

const P<IIconFactory>& getIconFactory();
P<IIconFactory> createIconFactory();

}  // namespace kova
