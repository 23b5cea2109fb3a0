#pragma once

#include <kova/win32/UniqueHandle.h>

#include <string>
#include <vector>

namespace kova::win32::detail {

/// The device behind a drive letter, opened for questions alone. If it is invalid, `GetLastError` says why.
FileHandle openDrive(wchar_t letter);

/// Reads the label of the volume at `root`, and returns Windows' error code.
DWORD readVolumeLabel(const wchar_t* root, std::wstring& label);

/// The root of the drive or share that a path starts with, going by its text alone; empty if it has neither.
std::wstring guessVolumeRoot(std::wstring_view path);

/// The roots of the drives that a WM_DEVICECHANGE reports as added or removed, in order; none for its other events,
/// and none if its record is too short to name them.
std::vector<std::wstring> changedDrives(WPARAM event, LPARAM data);

}  // namespace kova::win32::detail
