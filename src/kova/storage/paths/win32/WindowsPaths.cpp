#include <kova/core/errors/CException.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/system/win32/Release.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/WideText.h>

#include <algorithm>
#include <ranges>

namespace kova::win32 {

namespace {

constexpr std::wstring_view networkStart = LR"(\\)";
constexpr std::wstring_view deviceStart = LR"(\\.\)";
constexpr std::wstring_view longPathPrefix = LR"(\\?\)";
constexpr std::wstring_view longNetworkPrefix = LR"(\\?\UNC\)";

/// Somewhat below MAX_PATH, because Windows wants room for a short name inside a new folder.
constexpr size_t longPathLength = 240;

std::wstring replaceStart(std::wstring_view path, std::wstring_view start, std::wstring_view with) {
    return std::wstring(with).append(path.substr(start.size()));
}

bool hasParentSegment(std::wstring_view path) {
    return (L'\\' + std::wstring(path) + L'\\').find(LR"(\..\)") != path.npos;
}

}  // namespace

bool isNetworkPath(std::wstring_view path) { return path.starts_with(networkStart); }

bool isDrivePath(std::wstring_view path) { return path.size() >= 2 && path[1] == L':'; }

size_t rootLength(std::wstring_view path) {
    if (isNetworkPath(path)) {
        const size_t share = path.find_first_not_of(L'\\', path.find(L'\\', networkStart.size()));
        return std::min(path.find(L'\\', share), path.size() - 1) + 1;
    }
    const size_t drive = isDrivePath(path) ? 2 : 0;
    return drive + path.substr(drive).starts_with(L'\\');
}

bool hasLongPathPrefix(std::wstring_view path) { return path.starts_with(longPathPrefix); }

std::wstring addLongPathPrefix(std::wstring_view path) {
    if (hasLongPathPrefix(path)) return std::wstring(path);
    if (path.starts_with(deviceStart)) return replaceStart(path, deviceStart, longPathPrefix);
    if (isNetworkPath(path)) return replaceStart(path, networkStart, longNetworkPrefix);
    return std::wstring(isDrivePath(path) ? longPathPrefix : L"").append(path);
}

std::wstring stripLongPathPrefix(std::wstring_view path) {
    if (path.starts_with(longNetworkPrefix)) return replaceStart(path, longNetworkPrefix, networkStart);
    const bool beforeDrive = hasLongPathPrefix(path) && isDrivePath(path.substr(longPathPrefix.size()));
    return std::wstring(beforeDrive ? path.substr(longPathPrefix.size()) : path);
}

std::wstring withTrailingSeparator(std::wstring_view path) {
    return std::wstring(path).append(path.ends_with(L'\\') || path.ends_with(L'/') ? L"" : L"\\");
}

String asFolderPath(const String& path) { return makeWCharString(withTrailingSeparator(WideText(path).view())); }

bool hasWildcard(std::wstring_view path) { return stripLongPathPrefix(path).find_first_of(LR"(*?<>")") != path.npos; }

std::wstring prefixIfLong(std::wstring_view path) {
    if (path.size() < longPathLength) return std::wstring(path);
    if (isNT() && (isNetworkPath(path) || isDrivePath(path))) return addLongPathPrefix(path);
    throw CError(concat({"Error: Windows path is longer than MAX_PATH and the limit cannot be circumvented (path='",
                         makeWCharString(path), "')."}));
}

std::wstring toFullPath(const std::wstring& path) {
    const String full =
        fillText([&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.c_str(), size, buffer, nullptr); });
    return toWide(full);
}

bool arePlainNames(std::wstring_view names) {
    return names.find(L':') == names.npos && std::ranges::all_of(std::views::split(names, L'\\'), [](const auto& name) {
               const std::wstring path = std::wstring(LR"(C:\)").append(name.begin(), name.end());
               return toFullPath(path) == path;
           });
}

bool staysInFolder(const String& name) {
    const bool isOnlyDotsAndBlanks = name.replace(".", "").trim()->isEmpty();
    return !isOnlyDotsAndBlanks && name->count(':') == 0 && !toFullPath(WideText(name).get()).starts_with(deviceStart);
}

std::wstring simplifyPath(std::wstring_view path) {
    std::wstring result(path.substr(0, rootLength(path)));
    const bool isAbsolute = result.size() > 1 && result.ends_with(L'\\');
    size_t fixedLength = result.size();
    for (path.remove_prefix(fixedLength); !path.empty();) {
        const std::wstring_view name = path.substr(0, path.find(L'\\'));
        const std::wstring_view withSeparator = path.substr(0, name.size() + 1);
        path.remove_prefix(withSeparator.size());

        if (name != L"..") {
            if (!name.empty() && name != L".") result += withSeparator;
        } else if (result.size() > fixedLength) {
            result.resize(std::max(fixedLength, result.rfind(L'\\', result.size() - 2) + 1));
        } else if (!isAbsolute) {
            result += withSeparator;
            fixedLength = result.size();
        }
    }
    return result;
}

std::wstring resolveParentSegments(std::wstring_view path) {
    return hasParentSegment(path) || path.starts_with(LR"(.\)") ? simplifyPath(path) : std::wstring(path);
}

}  // namespace kova::win32
