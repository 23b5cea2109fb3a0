#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/detail/Transfers.h>
#include <kova/storage/filesystem/win32/detail/Copying.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/Status.h>
#include <kova/win32/WideText.h>

namespace kova::win32::detail {

namespace {

DWORD copyPath(const wchar_t* from, const wchar_t* to, bool overwrite, CopyProgress& progress) {
    const DWORD flags = COPY_FILE_ALLOW_DECRYPTED_DESTINATION | (overwrite ? 0 : COPY_FILE_FAIL_IF_EXISTS);
    return statusOf(progress.listener ? CopyFileExW(from, to, copyProgressRoutine, &progress, nullptr, flags)
                                      : CopyFileW(from, to, !overwrite));
}

}  // namespace

void copyFile(const IURI* source, const IURI* destination, bool overwrite, IFileCopyListener* listener) {
    kova::detail::requireFileURIs(source, destination);
    if (!source->isScheme("file") || !destination->isScheme("file")) {
        throw CMethodNotImplementedError("CFileSystem::copyFile");
    }
    CopyProgress progress{listener, {}};
    const WideText from(uriToWindowsPath(source)), to(uriToWindowsPath(destination));

    // Not every file system keeps a file that is being read from being emptied.
    const bool ontoItself = overwrite && kova::detail::isSameItem(source, destination);
    concludeCopy(ontoItself ? ERROR_SHARING_VIOLATION : copyPath(from, to, overwrite, progress), progress, source,
                 destination);
}

DWORD CALLBACK copyProgressRoutine(LARGE_INTEGER totalSize, LARGE_INTEGER totalDone, LARGE_INTEGER, LARGE_INTEGER,
                                   DWORD, DWORD, HANDLE, HANDLE, void* data) {
    auto& progress = *static_cast<CopyProgress*>(data);
    bool goOn = false;
    progress.failure.run([&] { goOn = progress.listener->onCopyProgress(totalDone.QuadPart, totalSize.QuadPart); });
    return goOn ? PROGRESS_CONTINUE : PROGRESS_CANCEL;
}

void concludeCopy(DWORD status, CopyProgress& progress, const IURI* source, const IURI* destination) {
    progress.failure.rethrow();
    if (status == ERROR_SUCCESS || (status == ERROR_REQUEST_ABORTED && progress.listener)) return;
    const String text = kova::detail::describeTransfer(
        "kova.CFileSystem.CopyFileFailed", "Error copying file '%SRC%' to '%DEST%' (%MSG%).", source, destination);
    throw CFileError(fillIn(text, "%MSG%", getSystemMessage(status)));
}

}  // namespace kova::win32::detail
