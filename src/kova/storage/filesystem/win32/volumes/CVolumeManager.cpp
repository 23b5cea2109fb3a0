#include <kova/core/containers/IConstArray.h>
#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/win32/volumes/CVolumeManager.h>
#include <kova/storage/filesystem/win32/volumes/detail/Drives.h>
#include <kova/storage/filesystem/win32/volumes/detail/StorageDevice.h>
#include <kova/storage/paths/detail/URIPaths.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>
#include <kova/text/string/detail/UTF8Bytes.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/Status.h>
#include <kova/win32/SystemLibrary.h>
#include <kova/win32/WideText.h>

#include <charconv>
#include <cstring>

#include <winioctl.h>

namespace kova::win32 {

namespace {

/// The names in a buffer where each ends with a 0 unit, and an empty one ends them all.
P<IConstEnum> splitNames(const wchar_t* names) {
    const P<IConstArray> result = createConstArray();
    for (std::wstring_view name = names; !name.empty(); name = name.data() + name.size() + 1) {
        result->add(makeWCharString(name).get());
    }
    return result->getConstEnum();
}

String driveLetterOf(const String& path) {
    const String drive = kova::detail::withoutLeadingSlash(toUTF16(path).trim());
    return drive->isEmpty() ? drive : drive.substring(0, 1);
}

[[noreturn]] void throwStorageError(const String& letter, const String& reason) {
    const String text = localize("kova.CVolumeManager.GetStoragePropertiesFailed",
                                 "Error getting the storage properties for drive letter '%DRIVE%' (%MSG%).");
    throw CError(fillIn(fillIn(text, "%DRIVE%", letter), "%MSG%", reason));
}

std::vector<uint8_t> readDescriptor(const String& path) {
    std::vector<uint8_t> descriptor(10'000);
    CVolumeManager::getStorageProperties(path, descriptor.data(), static_cast<uint32_t>(descriptor.size()));
    return descriptor;
}

}  // namespace

VolumeFunctions VolumeFunctions::find() {
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    VolumeFunctions found;
    bindFunction(found.getDiskFreeSpaceEx, kernel, "GetDiskFreeSpaceExW");
    bindFunction(found.getVolumeName, kernel, "GetVolumeNameForVolumeMountPointW");
    bindFunction(found.getVolumePathName, kernel, "GetVolumePathNameW");
    bindFunction(found.findFirstVolume, kernel, "FindFirstVolumeW");
    bindFunction(found.findNextVolume, kernel, "FindNextVolumeW");
    bindFunction(found.findVolumeClose, kernel, "FindVolumeClose");
    bindFunction(found.getVolumePathNames, kernel, "GetVolumePathNamesForVolumeNameW");
    return found;
}

String CVolumeManager::getVolumePathName(const String& path) const {
    if (!functions_.getVolumePathName) return null;
    const WideText wide(path);
    // The root of a relative path can be longer than the path.
    std::wstring root(std::max<size_t>(2 * wide.view().size(), MAX_PATH) + 2, L'\0');
    if (!functions_.getVolumePathName(wide, root.data(), static_cast<DWORD>(root.size()))) return null;
    return makeWCharString(root.c_str());
}

String CVolumeManager::getVolumeGUIDName(const String& root, DWORD* status) const {
    const WideText folder(addTrailingBackslash(root));
    wchar_t name[MAX_PATH];
    const DWORD result =
        hasVolumeAPI() ? statusOf(functions_.getVolumeName(folder, name, MAX_PATH)) : ERROR_CALL_NOT_IMPLEMENTED;
    if (status) *status = result;
    return result == ERROR_SUCCESS ? makeWCharString(name) : null;
}

String CVolumeManager::getVolumeLabel(const String& root) const {
    std::wstring label;
    requireNoError(detail::readVolumeLabel(WideText(root), label));
    return makeWCharString(label);
}

void CVolumeManager::getDiskFreeSpace(const String& root, uint64_t* available, uint64_t* totalFree) const {
    const WideText folder(addTrailingBackslash(root));
    ULARGE_INTEGER forCaller, inAll;
    if (functions_.getDiskFreeSpaceEx) {
        requireSuccess(functions_.getDiskFreeSpaceEx(folder, &forCaller, nullptr, &inAll));
    } else {
        DWORD sectorsPerCluster, bytesPerSector, freeClusters, clusters;
        requireSuccess(GetDiskFreeSpaceW(folder, &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters));
        forCaller.QuadPart = inAll.QuadPart = uint64_t{sectorsPerCluster} * bytesPerSector * freeClusters;
    }
    if (available) *available = forCaller.QuadPart;
    if (totalFree) *totalFree = inAll.QuadPart;
}

uint32_t CVolumeManager::getDriveType(const String& path) const {
    return GetDriveTypeW(WideText(driveLetterOf(path) + L":\\"));
}

bool CVolumeManager::isRemovable(const String& path) const {
    return detail::isRemovableDevice(readDescriptor(path)) || getDriveType(path) == DRIVE_REMOVABLE;
}

String CVolumeManager::getSerialNumber(const String& path) const {
    return decodeSerialNumber(detail::serialNumberIn(readDescriptor(path)));
}

P<IConstEnum> CVolumeManager::enumerateVolumes() const {
    if (!functions_.findFirstVolume || !functions_.findNextVolume || !functions_.findVolumeClose) return nullptr;

    const P<IConstArray> names = createConstArray();
    wchar_t name[MAX_PATH];
    if (const HANDLE handle = functions_.findFirstVolume(name, MAX_PATH); handle != INVALID_HANDLE_VALUE) {
        const BoundHandle<decltype(FindVolumeClose)> search(handle, functions_.findVolumeClose);
        do {
            names->add(makeWCharString(name).get());
        } while (functions_.findNextVolume(search.get(), name, MAX_PATH));
    }
    return names->getConstEnum();
}

P<IConstEnum> CVolumeManager::getLogicalDriveStrings() const {
    wchar_t roots[26 * std::size(L"A:\\") + 1] = {};
    requireSuccess(GetLogicalDriveStringsW(std::size(roots), roots) != 0);
    return splitNames(roots);
}

P<IConstEnum> CVolumeManager::getVolumePathNames(const String& guidPath) const {
    if (!functions_.getVolumePathNames) return nullptr;

    const WideText volume(guidPath);
    std::vector<uint8_t> bytes;
    const DWORD status = fillBytes(bytes, [&](uint8_t* data, DWORD& size) {
        DWORD length = size / sizeof(wchar_t);
        const BOOL result = functions_.getVolumePathNames(volume, reinterpret_cast<wchar_t*>(data), length, &length);
        size = length * sizeof(wchar_t);
        return statusOf(result);
    });
    requireNoError(status);
    // Not every release counts the terminators in the length that it reports.
    bytes.resize(bytes.size() + 2 * sizeof(wchar_t));
    return splitNames(reinterpret_cast<const wchar_t*>(bytes.data()));
}

void CVolumeManager::getStorageProperties(const String& path, void* buffer, uint32_t size) {
    requireNotNull(buffer, "buffer", "CVolumeManager::getStorageProperties");
    const String letter = driveLetterOf(path);
    const CodePoint c = letter->getCharChecked(0);
    if (c < 'A' || c > 'Z') throwStorageError(letter, "Invalid drive letter");

    std::memset(buffer, 0, size);
    STORAGE_PROPERTY_QUERY query = {StorageDeviceProperty, PropertyStandardQuery, {}};
    DWORD returned;
    const FileHandle device = detail::openDrive(static_cast<wchar_t>(c));
    const DWORD status = statusOf(device && DeviceIoControl(device.get(), IOCTL_STORAGE_QUERY_PROPERTY, &query,
                                                            sizeof query, buffer, size, &returned, nullptr));
    if (status != ERROR_SUCCESS) throwStorageError(letter, getSystemMessage(status));
}

String CVolumeManager::addTrailingBackslash(const String& text) {
    if (text->endsWith(L"\\")) return text;
    std::wstring path = toWide(text);
    if (path.ends_with(L'/')) path.pop_back();
    return makeWCharString(path + L'\\');
}

String CVolumeManager::decodeSerialNumber(const String& text) {
    const std::string digits = kova::detail::utf8BytesOf(text);
    if (digits.size() % 4 != 0) return text.trim();

    std::string decoded;
    for (size_t index = 0; index < digits.size() / 2; ++index) {
        const char* pair = &digits[2 * (index ^ 1)];
        uint8_t byte = 0;
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2 || byte < ' ' || byte > '~') return text.trim();
        decoded += static_cast<char>(byte);
    }
    return makeUTF8String(decoded).trim();
}

}  // namespace kova::win32
