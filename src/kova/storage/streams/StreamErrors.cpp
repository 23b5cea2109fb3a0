#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/Api.h>

namespace kova {

CStreamClosedError::CStreamClosedError() : TError(L"The stream has been closed.") {}

CEndOfStreamError::CEndOfStreamError(const IURI* uri) : TError(null, uri) {
    setDescription(uri ? concat({L"Unexpected end of data stream (uri: '", uri->toString(), L"')."})
                       : L"Unexpected end of data stream.");
}

CFileAccessDeniedError::CFileAccessDeniedError(const IURI* uri)
    : TError(null, requireNotNull(uri, "uri", "CFileAccessDeniedError::CFileAccessDeniedError")) {
    const String text = localize("kova.CFileAccessDeniedError.Desc", L"The access of the file '%FILE%' was denied.");
    setDescription(fillIn(text, "%FILE%", uriToWindowsPath(uri, true)));
}

void throwFileError(uint32_t code, const IURI* uri) {
    if (code == ERROR_ACCESS_DENIED) throw CFileAccessDeniedError(uri);
    throwSystemError(code, null, uri);
}

}  // namespace kova
