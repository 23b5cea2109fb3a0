#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>

namespace kova {

namespace {

// Asks the path service and not the system service, whose creator would come to own the message loop.
String displayPath(const IURI* uri) { return uri ? uriToWindowsPath(uri, true) : "<uri unknown>"; }

}  // namespace

CURIError::CURIError(const String& descriptionTemplate, const IURI* uri) : uri_(cloneURI(uri)) {
    if (!descriptionTemplate->isNull()) setDescription(fillIn(descriptionTemplate, "%URI%", displayPath(uri)));
}

P<IURI> CURIError::getURI() const { return uri_; }

CFileNotFoundError::CFileNotFoundError()
    : TError(localize("kova.CFileNotFoundError.GeneralDesc", L"The file was not found.")) {}

CFileNotFoundError::CFileNotFoundError(const String& description) : TError(description) {}

CFileNotFoundError::CFileNotFoundError(const IURI* uri)
    : TError(null, requireNotNull(uri, "uri", "CFileNotFoundError::CFileNotFoundError")) {
    const String text = localize("kova.CFileNotFoundError.Desc", L"The file '%FILE%' was not found.");
    setDescription(fillIn(text, "%FILE%", displayPath(uri)));
}

CFileNotFoundError::CFileNotFoundError(const String& detail, const IURI* uri) : CFileNotFoundError(uri) {
    setDescription(concat({CException::getDescription(), " ", detail}));
}

CURITypeNotSupportedError::CURITypeNotSupportedError(const IURI* uri) : TError(null, uri) {
    if (uri) {
        const String text =
            localize("kova.CURITypeNotSupportedError.Desc", L"This type of URI ('%URI%') is not supported.");
        setDescription(fillIn(text, "%URI%", uri->toString()));
    } else {
        setDescription(localize("kova.CURITypeNotSupportedError.GeneralDesc", L"This type URI is not supported."));
    }
}

CURIFormatError::CURIFormatError(const IURI* uri) : TError(null, uri) {
    if (uri) {
        const String text = localize("kova.CURIFormatError.Desc", L"The URI ('%URI%') has an invalid format.");
        setDescription(fillIn(text, "%URI%", uri->toString()));
    } else {
        setDescription(localize("kova.CURIFormatError.GeneralDesc", L"The URI has an invalid format."));
    }
}

CInvalidVolumeIDError::CInvalidVolumeIDError(const String& volumeId)
    : TError(concat({"Invalid volume id: ", volumeId}), "Invalid Volume ID Error") {}

}  // namespace kova
