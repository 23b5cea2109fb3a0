#pragma once

#include <kova/storage/streams/IFileCopyListener.h>
#include <kova/text/uri/IURI.h>
#include <kova/win32/Api.h>
#include <kova/win32/ExceptionCarrier.h>

namespace kova::win32::detail {

/// `IFileSystem::copyFile` for two "file" URIs.
void copyFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener);

/// What a copy shares with its progress routine.
struct CopyProgress {
    P<IFileCopyListener> listener;
    ExceptionCarrier failure;
};

/// The routine for CopyFileExW; `data` is a CopyProgress. It cancels the copy if the listener answers false or throws.
DWORD CALLBACK copyProgressRoutine(LARGE_INTEGER totalSize, LARGE_INTEGER totalDone, LARGE_INTEGER streamSize,
                                   LARGE_INTEGER streamDone, DWORD streamNumber, DWORD reason, HANDLE source,
                                   HANDLE destination, void* data);

/// Throws what the listener threw, or else the error for `status` unless the copy was completed or cancelled.
void concludeCopy(DWORD status, CopyProgress& progress, const IURI* source, const IURI* destination);

}  // namespace kova::win32::detail
