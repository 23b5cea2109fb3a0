#include <kova/storage/filetypes/win32/CFileType.h>
#include <kova/storage/icons/win32/IconURIs.h>

namespace kova::win32 {

CFileType::CFileType(const SHFILEINFOW& info)
    : description_(makeWCharString(info.szTypeName)), iconIndex_(info.iIcon) {}

P<IURI> CFileType::getIconURI() const { return iconIndex_ >= 0 ? makeSystemIconURI(iconIndex_) : iconURI_; }

}  // namespace kova::win32
