#include <kova/core/errors/CException.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/system/win32/detail/Surroundings.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/Status.h>
#include <kova/win32/SystemLibrary.h>
#include <kova/win32/WideText.h>

#define SECURITY_WIN32
#include <cwchar>

#include <security.h>

namespace kova::win32::detail {

String queryText(const std::function<DWORD(wchar_t*, DWORD)>& call) {
    return fillText([&](wchar_t* buffer, DWORD capacity) {
        const DWORD length = call(buffer, capacity);
        requireSuccess(length != 0);
        return length;
    });
}

String queryCurrentPath() {
    const WideText path(
        queryText([](wchar_t* buffer, DWORD capacity) { return GetCurrentDirectoryW(capacity, buffer); }));
    return queryText(
        [&](wchar_t* buffer, DWORD capacity) { return GetFullPathNameW(path, capacity, buffer, nullptr); });
}

String queryWindowsPath() { return queryText(GetWindowsDirectoryW); }

P<IURI> queryExecutableURI() {
    try {
        return windowsPathToURI(
            queryText([](wchar_t* buffer, DWORD capacity) { return GetModuleFileNameW(nullptr, buffer, capacity); }));
    } catch (const CError&) {
        // A program on a volume without a drive letter still needs its system service.
        return nullptr;
    }
}

String queryUserName() {
    const auto getQualifiedName = findFunction<decltype(GetUserNameExW)>(L"secur32.dll", "GetUserNameExW");
    return queryText([&](wchar_t* buffer, DWORD capacity) -> DWORD {
        DWORD size = capacity;
        if (getQualifiedName ? getQualifiedName(NameSamCompatible, buffer, &size) : GetUserNameW(buffer, &size)) {
            return static_cast<DWORD>(std::wcslen(buffer));
        }
        const DWORD status = GetLastError();
        return status == ERROR_MORE_DATA || status == ERROR_INSUFFICIENT_BUFFER ? std::max(size, capacity) : 0;
    });
}

MemoryStatus queryMemoryStatus() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return {status.ullTotalVirtual, status.ullAvailVirtual, status.ullTotalPhys, status.ullAvailPhys};
}

int32_t countProcessors() {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return static_cast<int32_t>(system.dwNumberOfProcessors);
}

}  // namespace kova::win32::detail
