#include <kova/core/errors/CException.h>
#include <kova/core/errors/SystemError.h>
#include <kova/storage/filesystem/win32/detail/Recycling.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/system/win32/Release.h>
#include <kova/text/format/CStringFormat.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/Status.h>
#include <kova/win32/WideText.h>

#include <algorithm>

namespace kova::win32::detail {

namespace {

/// A folder's entries must also fit below its path in the bin: "C:\$Recycle.Bin\<the user's SID>\$R123456".
constexpr size_t pathLengthInBin = 80;

template <class Test>
bool anyInTree(const DiskItem& item, Test test) {
    return test(item) ||
           std::ranges::any_of(item.entries(), [&](const DiskItem& entry) { return anyInTree(entry, test); });
}

/// The shell spells out short names, such as "PROGRA~1". 0 if the item is missing.
size_t lengthWithLongNames(const std::wstring& path) {
    const String spelledOut =
        fillText([&](wchar_t* buffer, DWORD size) { return GetLongPathNameW(path.c_str(), buffer, size); });
    return WideText(spelledOut).view().size();
}

bool isMissing(const DiskItem& item) { return meansMissing(statusOf(item.exists())); }

[[noreturn]] void throwNotRecycled(const IURI* uri, const String& reason) {
    const String text = localize("kova.CFileSystem.shellDeleteUndoable", "Error deleting the file '%FILE%' (%MSG%).");
    throw CError(fillIn(fillIn(text, "%MSG%", reason), "%FILE%", uriToWindowsPath(uri, true)));
}

}  // namespace

bool shellDeleteUndoable(const DiskItem& item, const IURI* uri) {
    if (isMissing(item)) return false;
    const std::wstring list = toRecycleList(item, !isVersionAtLeast(6, 0));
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

std::wstring toRecycleList(const DiskItem& item, bool shellFollowsLinks) {
    const std::wstring path = stripLongPathPrefix(item.path());
    if (!item.isEntry() || hasLongPathPrefix(path) || toFullPath(path) != path) return {};

    const size_t length = std::max({path.size(), lengthWithLongNames(path), pathLengthInBin});
    const auto isAtRisk = [&](const DiskItem& each) {
        const size_t lengthBelowItem = each.path().size() - item.path().size();
        return length + lengthBelowItem >= MAX_PATH || (shellFollowsLinks && each.isFolderLink());
    };
    return anyInTree(item, isAtRisk) ? std::wstring() : path + L'\0';
}

int toShellError(int result, bool aborted) { return result == 0 && aborted ? ERROR_CANCELLED : result; }

}  // namespace kova::win32::detail
