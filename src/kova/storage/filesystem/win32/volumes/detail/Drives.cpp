#include <kova/storage/filesystem/win32/volumes/detail/Drives.h>
#include <kova/storage/paths/win32/WindowsPaths.h>

#include <dbt.h>

namespace kova::win32::detail {

FileHandle openDrive(wchar_t letter) {
    const wchar_t name[] = {L'\\', L'\\', L'.', L'\\', letter, L':', L'\0'};
    return FileHandle(CreateFileW(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
}

DWORD readVolumeLabel(const wchar_t* root, std::wstring& label) {
    wchar_t text[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(root, text, MAX_PATH, nullptr, nullptr, nullptr, nullptr, 0)) return GetLastError();
    label = text;
    return ERROR_SUCCESS;
}

std::wstring guessVolumeRoot(std::wstring_view path) {
    const std::wstring plain = stripLongPathPrefix(path);
    if (!isNetworkPath(plain) && !isDrivePath(plain)) return {};
    return withTrailingSeparator(plain.substr(0, rootLength(plain)));
}

std::vector<std::wstring> changedDrives(WPARAM event, LPARAM data) {
    if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) return {};
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
    if (!header || header->dbch_devicetype != DBT_DEVTYP_VOLUME || header->dbch_size < sizeof(DEV_BROADCAST_VOLUME)) {
        return {};
    }

    std::vector<std::wstring> roots;
    DWORD drives = reinterpret_cast<const DEV_BROADCAST_VOLUME*>(data)->dbcv_unitmask;
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter, drives >>= 1) {
        if (drives & 1) roots.push_back({letter, L':', L'\\'});
    }
    return roots;
}

}  // namespace kova::win32::detail
