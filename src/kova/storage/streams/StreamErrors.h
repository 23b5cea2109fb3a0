#pragma once

#include <kova/core/errors/URIErrors.h>

namespace kova {

class CStreamError : public TError<CStreamError, CURIError> {
public:
    using TError::TError;
};

/// A stream was used after `close`.
class CStreamClosedError : public TError<CStreamClosedError, CStreamError> {
public:
    CStreamClosedError();
};

/// The data ended before all that was asked for had been read.
class CEndOfStreamError : public TError<CEndOfStreamError, CStreamError> {
public:
    explicit CEndOfStreamError(const IURI* uri = nullptr);
};

/// Windows refused to open a file. The URI must not be null.
class CFileAccessDeniedError : public TError<CFileAccessDeniedError, CFileError> {
public:
    explicit CFileAccessDeniedError(const IURI* uri);
};

/// As `throwSystemError` for the file at `uri`, except that denied access is a CFileAccessDeniedError.
[[noreturn]] void throwFileError(uint32_t code, const IURI* uri);

}  // namespace kova
