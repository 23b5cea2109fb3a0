#pragma once

#include <kova/core/errors/SystemError.h>
#include <kova/win32/Api.h>

// For the calls that answer with a BOOL and leave their reason to `GetLastError`.
namespace kova::win32 {

/// The error code of the call that has just answered.
inline DWORD statusOf(BOOL succeeded) { return succeeded ? ERROR_SUCCESS : GetLastError(); }

/// Throws as `throwSystemError` does if the call that has just answered failed.
inline void requireSuccess(BOOL succeeded) {
    if (succeeded) return;
    const DWORD code = GetLastError();
    throwSystemError(code);
}

}  // namespace kova::win32
