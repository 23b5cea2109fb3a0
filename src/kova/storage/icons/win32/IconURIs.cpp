#include <kova/storage/icons/win32/IconURIs.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/text/format/Numbers.h>

namespace kova::win32 {

// Only 32 bits of an icon's handle count, in a 64-bit process too.
CWin32IconHandleURI::CWin32IconHandleURI(HICON handle)
    : TObject(L"winHandle", L"/" + int64ToString(HandleToULong(handle))), ownedHandle_(handle) {}

P<IURI> makeSystemIconURI(int32_t index) { return CURI::create(L"winsysicon:" + intToString(index)); }

P<IURI> makeIconFileURI(const String& path, int32_t index) {
    const P<IURI> file = windowsPathToURI(path);
    return CURI::newInstance(L"iconfile", file->getPath(), file->getHost(), null, null, null, intToString(index));
}

P<IURI> makeHandleIconURI(HICON handle) { return CWin32IconHandleURI::newInstance(handle); }

}  // namespace kova::win32
