#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>
#include <kova/storage/filesystem/win32/shell/detail/Records.h>
#include <kova/text/format/Hex.h>
#include <kova/text/uri/CURI.h>

#include <vector>

namespace kova::win32 {

using namespace detail;

P<IURI> itemIDListToShellURI(const CItemIDList& list, bool isFolder) {
    String text = "shellid:";
    for (const SHITEMID* item = list.getFirstItem(); item; item = CItemIDList::getNextItem(item)) {
        const Records data = recordOf(item).subspan(sizeFieldBytes);
        text += "/" + bytesToHex(data.data(), static_cast<int32_t>(data.size()));
    }
    if ((isFolder || !list.getFirstItem()) && !text->endsWith("/")) text += "/";
    return CURI::create(text);
}

P<CItemIDList> shellURIToItemIDList(const IURI* uri) {
    if (!requireNotNull(uri, "uri", "shellURIToItemIDList")->isScheme(L"shellid")) throw CURITypeNotSupportedError(uri);
    // The text of a list whose first record has no data reads back as an authority and a path.
    const String authority = uri->getAuthority();
    String path = authority->isEmpty() ? uri->getPath() : "//" + authority + uri->getPath();
    if (!path.startsWith("/")) throw CURIFormatError(uri);
    path = path.substring(1);
    if (path->endsWith("/")) path = path.substring(0, path->getLength() - 1);
    if (path->isEmpty()) return CItemIDList::newEmpty();

    std::vector<uint8_t> list;
    CMemoryBlock data;
    for (StringPosition at = StringPosition::start; !at.isNone();) {
        hexToBytes(path->nextToken(at, '/'), &data);
        const size_t size = sizeFieldBytes + data.getSize();
        if (size > UINT16_MAX) throw CURIFormatError(uri);
        list.insert(list.end(), {LOBYTE(size), HIBYTE(size)});
        list.insert(list.end(), data.getData(), data.getData() + data.getSize());
    }
    list.insert(list.end(), sizeFieldBytes, 0);
    return CItemIDList::newInstance(reinterpret_cast<const ITEMIDLIST*>(list.data()), true);
}

}  // namespace kova::win32
