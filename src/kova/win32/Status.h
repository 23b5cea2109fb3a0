#pragma once

#include <kova/core/errors/SystemError.h>
#include <kova/win32/Api.h>

// How Windows reports a failure: with a BOOL that leaves the reason to `GetLastError`, or with an error code, which is
// called a status here.
namespace kova::win32 {

/// The error code of the call that has just answered.
inline DWORD statusOf(BOOL succeeded) { return succeeded ? ERROR_SUCCESS : GetLastError(); }

/// Throws as `throwSystemError` does, with `text`, if the call that has just answered failed.
inline void requireSuccess(BOOL succeeded, const wchar_t* text = nullptr) {
    if (succeeded) return;
    const DWORD status = GetLastError();
    throwSystemError(status, text);
}

/// The same for a call that returns its status.
inline void requireNoError(DWORD status) {
    if (status != ERROR_SUCCESS) throwSystemError(status);
}

/// Whether the status says that a file, or a folder on the way to it, is not there.
inline bool meansMissing(DWORD status) { return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND; }

}  // namespace kova::win32
