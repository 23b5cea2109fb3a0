#include <kova/core/errors/CException.h>
#include <kova/core/errors/SystemError.h>
#include <kova/storage/filesystem/win32/detail/Recycling.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/text/format/CStringFormat.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>

#include <algorithm>

namespace kova::win32::detail {

namespace {

/// A folder's entries must also fit below its path in the bin: "C:\$Recycle.Bin\<the user's SID>\$R123456".
constexpr size_t pathLengthInBin = 80;

bool hasPathLongerThan(const DiskItem& item, size_t limit) {
    return item.path().size() > limit || std::ranges::any_of(item.entries(), [limit](const DiskItem& entry) {
               return hasPathLongerThan(entry, limit);
           });
}

bool isMissing(const DiskItem& item) {
    if (item.exists()) return false;
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

[[noreturn]] void throwNotRecycled(const IURI* uri, const String& reason) {
    const String text = localize("kova.CFileSystem.shellDeleteUndoable", "Error deleting the file '%FILE%' (%MSG%).");
    throw CError(fillIn(fillIn(text, "%MSG%", reason), "%FILE%", uriToWindowsPath(uri, true)));
}

}  // namespace

bool shellDeleteUndoable(const DiskItem& item, const IURI* uri) {
    if (isMissing(item)) return false;
    const std::wstring list = toRecycleList(item);
    if (list.empty()) throwNotRecycled(uri, getSystemMessage(ERROR_BAD_PATHNAME));

    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = list.c_str();
    operation.fFlags = recycleFlags;
    const int result = SHFileOperationW(&operation);
    const int error = toShellError(result, operation.fAnyOperationsAborted);
    if (error == 0) return true;
    if (isMissing(item)) return false;
    throwNotRecycled(uri, CStringFormat("shell error %d").doInt(error).toString());
}

std::wstring toRecycleList(const DiskItem& item) {
    const std::wstring path = stripLongPathPrefix(item.path());
    if (!item.parent() || hasLongPathPrefix(path) || toFullPath(path) != path) return {};

    const size_t length = std::max(path.size(), pathLengthInBin);
    if (length >= MAX_PATH || hasPathLongerThan(item, item.path().size() + (MAX_PATH - 1 - length))) return {};
    return path + L'\0';
}

int toShellError(int result, bool aborted) { return result == 0 && aborted ? ERROR_CANCELLED : result; }

}  // namespace kova::win32::detail
