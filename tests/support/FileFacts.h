#pragma once

#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>
#include <kova/system/time/win32/FileTime.h>

#include <support/Test.h>

#include <bit>
#include <string>

namespace kova::test {

/// In microseconds since 1900: 1 January 2000 and 2 January 2000, each at 0.123456 seconds past midnight.
inline constexpr int64_t writeTime = 3'155'673'600'123'456;
inline constexpr int64_t accessTime = 3'155'760'000'123'456;

/// Gives a file or a folder those two times.
inline void setTimes(const std::wstring& path) {
    const win32::FileHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    const auto written = std::bit_cast<FILETIME>(int64_t{125'911'584'001'234'560});
    const auto accessed = std::bit_cast<FILETIME>(int64_t{125'912'448'001'234'560});
    REQUIRE(SetFileTime(file.get(), nullptr, &accessed, &written));
}

/// In microseconds since 1900. Not every file system lets a test choose it.
inline int64_t creationTimeOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    REQUIRE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
    return win32::fileTimeToTime(data.ftCreationTime);
}

/// The "shellid" URI of a path that exists.
inline P<IURI> shellURIOf(const std::wstring& path, bool isFolder) {
    return win32::itemIDListToShellURI(*win32::itemIDListOfPath(makeWCharString(path)), isFolder);
}

}  // namespace kova::test
