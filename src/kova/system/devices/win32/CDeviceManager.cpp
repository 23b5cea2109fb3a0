#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/storage/filesystem/win32/volumes/CVolumeManager.h>
#include <kova/system/devices/win32/CDeviceManager.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/Status.h>

#include <string>
#include <vector>

namespace kova::win32 {

namespace {

template <class Record>
Record blank() {
    Record record = {};
    record.cbSize = sizeof record;
    return record;
}

}  // namespace

CDeviceManager::CDeviceManager(const GUID& interfaceClass) {
    if (!bindFunctions()) return;
    const HDEVINFO devices = getClassDevices_(&interfaceClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (devices != INVALID_HANDLE_VALUE) devices_ = {devices, destroyDeviceList_};
}

bool CDeviceManager::bindFunctions() {
    const HMODULE setup = loadSystemLibrary(L"setupapi.dll");
    const HMODULE configuration = loadSystemLibrary(L"cfgmgr32.dll");
    return bindFunction(getClassDevices_, setup, "SetupDiGetClassDevsW") &&
           bindFunction(destroyDeviceList_, setup, "SetupDiDestroyDeviceInfoList") &&
           bindFunction(enumInterfaces_, setup, "SetupDiEnumDeviceInterfaces") &&
           bindFunction(getInterfaceDetail_, setup, "SetupDiGetDeviceInterfaceDetailW") &&
           bindFunction(openDevice_, setup, "SetupDiOpenDeviceInfoW") &&
           bindFunction(getProperty_, setup, "SetupDiGetDeviceRegistryPropertyW") &&
           bindFunction(getParent_, configuration, "CM_Get_Parent") &&
           bindFunction(getDeviceIDSize_, configuration, "CM_Get_Device_ID_Size") &&
           bindFunction(getDeviceID_, configuration, "CM_Get_Device_IDW");
}

bool CDeviceManager::findVolumeDevice(SP_DEVINFO_DATA& device, const String& volumeGUIDPath) const {
    // The null string of a device without a volume would equal an empty path.
    if (!isOpen() || volumeGUIDPath->isEmpty()) return false;

    const CVolumeManager volumes;
    auto volume = blank<SP_DEVICE_INTERFACE_DATA>();
    for (DWORD index = 0; enumInterfaces_(devices_.get(), nullptr, &VolumeInterfaceClass, index, &volume); ++index) {
        String path;
        SP_DEVINFO_DATA candidate;
        if (!getInterfaceDetail(path, candidate, volume) || path->isEmpty()) continue;
        if (volumes.getVolumeGUIDName(path) == volumeGUIDPath) {
            device = candidate;
            return true;
        }
    }
    return false;
}

bool CDeviceManager::getParentDevice(SP_DEVINFO_DATA& parent, const SP_DEVINFO_DATA& device) const {
    DEVINST instance = 0;
    return isOpen() && getParent_(&instance, device.DevInst, 0) == CR_SUCCESS && openDeviceByInstance(parent, instance);
}

String CDeviceManager::getDeviceProperty(const SP_DEVINFO_DATA& device, uint32_t property) const {
    CMemoryBlock buffer;
    uint32_t type;
    if (!getRegistryProperty(&buffer, type, device, property) || type != REG_SZ) return null;
    return makeWCharString(textWithin({buffer.getData(), static_cast<size_t>(buffer.getSize())}));
}

bool CDeviceManager::getRegistryProperty(IMemoryBlock* buffer, uint32_t& type, const SP_DEVINFO_DATA& device,
                                         uint32_t property) const {
    requireNotNull(buffer, "buffer", "CDeviceManager::getRegistryProperty");
    if (!isOpen()) return false;

    SP_DEVINFO_DATA record = device;
    DWORD foundType = REG_NONE;
    std::vector<uint8_t> bytes;
    const DWORD status = fillBytes(bytes, [&](uint8_t* data, DWORD& size) {
        return statusOf(getProperty_(devices_.get(), &record, property, &foundType, data, size, &size));
    });
    type = foundType;
    if (status != ERROR_SUCCESS) return false;
    buffer->assign(bytes.data(), static_cast<int32_t>(bytes.size()));
    return true;
}

bool CDeviceManager::getInterfaceDetail(String& path, SP_DEVINFO_DATA& device,
                                        const SP_DEVICE_INTERFACE_DATA& deviceInterface) const {
    using Detail = SP_DEVICE_INTERFACE_DETAIL_DATA_W;
    path = null;
    device = blank<SP_DEVINFO_DATA>();
    if (!isOpen()) return false;

    SP_DEVICE_INTERFACE_DATA record = deviceInterface;
    std::vector<uint8_t> bytes;
    const DWORD status = fillBytes(bytes, [&](uint8_t* data, DWORD& size) {
        auto* detail = reinterpret_cast<Detail*>(data);
        detail->cbSize = sizeof *detail;
        return statusOf(getInterfaceDetail_(devices_.get(), &record, detail, size, &size, &device));
    });
    if (status != ERROR_SUCCESS || bytes.size() < offsetof(Detail, DevicePath)) return false;
    path = makeWCharString(textWithin(std::span(bytes).subspan(offsetof(Detail, DevicePath))));
    return true;
}

bool CDeviceManager::openDeviceByInstance(SP_DEVINFO_DATA& device, DEVINST instance) const {
    device = blank<SP_DEVINFO_DATA>();
    ULONG length = 0;
    if (!isOpen() || getDeviceIDSize_(&length, instance, 0) != CR_SUCCESS) return false;
    std::wstring id(length + 1, L'\0');
    return getDeviceID_(instance, id.data(), length + 1, 0) == CR_SUCCESS &&
           openDevice_(devices_.get(), id.c_str(), nullptr, 0, &device);
}

}  // namespace kova::win32
