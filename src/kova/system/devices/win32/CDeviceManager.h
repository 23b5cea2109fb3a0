#pragma once

#include <kova/core/memory/IMemoryBlock.h>
#include <kova/core/object/CObject.h>
#include <kova/text/string/String.h>
#include <kova/win32/SystemLibrary.h>

#include <cfgmgr32.h>
#include <setupapi.h>

namespace kova::win32 {

/// GUID_DEVINTERFACE_VOLUME.
inline constexpr GUID VolumeInterfaceClass = {
    0x53F5630D, 0xB6BF, 0x11D0, {0x94, 0xF2, 0x00, 0xA0, 0xC9, 0x1E, 0xFB, 0x8B}};

/// The present devices of one interface class, for one thread. A device record is valid as long as its manager.
///
/// Whatever Windows refuses gives false or the null string; so does everything where its device libraries are missing.
class CDeviceManager : public TObject<CDeviceManager> {
public:
    explicit CDeviceManager(const GUID& interfaceClass);

    /// The device of the volume with this GUID path, whose case counts.
    bool findVolumeDevice(SP_DEVINFO_DATA& device, const String& volumeGUIDPath) const;

    bool getParentDevice(SP_DEVINFO_DATA& parent, const SP_DEVINFO_DATA& device) const;

    /// An SPDRP_ property that holds a single text.
    String getDeviceProperty(const SP_DEVINFO_DATA& device, uint32_t property) const;

    /// The bytes of an SPDRP_ property, and their REG_ type.
    bool getRegistryProperty(IMemoryBlock* buffer, uint32_t& type, const SP_DEVINFO_DATA& device,
                             uint32_t property) const;

    /// The path by which an interface is opened, and the device that offers it.
    bool getInterfaceDetail(String& path, SP_DEVINFO_DATA& device,
                            const SP_DEVICE_INTERFACE_DATA& deviceInterface) const;

    /// The record of any device, whatever its class.
    bool openDeviceByInstance(SP_DEVINFO_DATA& device, DEVINST instance) const;

private:
    bool bindFunctions();
    bool isOpen() const { return devices_ != nullptr; }

    decltype(&SetupDiGetClassDevsW) getClassDevices_ = nullptr;
    decltype(&SetupDiDestroyDeviceInfoList) destroyDeviceList_ = nullptr;
    decltype(&SetupDiEnumDeviceInterfaces) enumInterfaces_ = nullptr;
    decltype(&SetupDiGetDeviceInterfaceDetailW) getInterfaceDetail_ = nullptr;
    decltype(&SetupDiOpenDeviceInfoW) openDevice_ = nullptr;
    decltype(&SetupDiGetDeviceRegistryPropertyW) getProperty_ = nullptr;
    decltype(&CM_Get_Parent) getParent_ = nullptr;
    decltype(&CM_Get_Device_ID_Size) getDeviceIDSize_ = nullptr;
    decltype(&CM_Get_Device_IDW) getDeviceID_ = nullptr;
    BoundHandle<decltype(SetupDiDestroyDeviceInfoList)> devices_{nullptr, nullptr};
};

}  // namespace kova::win32
