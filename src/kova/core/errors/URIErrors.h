#pragma once

#include <kova/core/errors/CException.h>
#include <kova/text/uri/IURI.h>

namespace kova {

/// A failure that concerns what a URI names. The error keeps a clone of the URI, which its copies share.
///
/// Where a description shows a URI as a path, that is `uriToWindowsPath(uri, true)`, whose errors pass through.
class CURIError : public TError<CURIError, CError> {
public:
    /// Each "%URI%" of the template becomes the URI as a path, or "<uri unknown>" if there is none.
    explicit CURIError(const String& descriptionTemplate, const IURI* uri = nullptr);

    /// Null if the error has none.
    virtual P<IURI> getURI() const;

private:
    P<IURI> uri_;
};

class CFileError : public TError<CFileError, CURIError> {
public:
    using TError::TError;
};

class CFileNotFoundError : public TError<CFileNotFoundError, CFileError> {
public:
    CFileNotFoundError();
    explicit CFileNotFoundError(const String& description);

    /// Each names the file by its path; `detail` follows that sentence. The URI must not be null.
    explicit CFileNotFoundError(const IURI* uri);
    CFileNotFoundError(const String& detail, const IURI* uri);
};

/// No file system or factory handles this kind of URI.
class CURITypeNotSupportedError : public TError<CURITypeNotSupportedError, CURIError> {
public:
    explicit CURITypeNotSupportedError(const IURI* uri = nullptr);
};

/// A URI does not have the form that its scheme asks for.
class CURIFormatError : public TError<CURIFormatError, CURIError> {
public:
    explicit CURIFormatError(const IURI* uri = nullptr);
};

class CInvalidVolumeIDError : public TError<CInvalidVolumeIDError, CError> {
public:
    explicit CInvalidVolumeIDError(const String& volumeId);
};

}  // namespace kova
