#include <kova/core/memory/CMemoryBlock.h>
#include <kova/system/devices/win32/CDeviceManager.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/SystemLibrary.h>

#include <support/ChildProcess.h>
#include <support/ScratchFolder.h>
#include <support/Test.h>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;
using namespace std::literals;

#define SETUP_API(name) findFunction<decltype(name)>(L"setupapi.dll", #name)

namespace {

/// A device that is registered for the length of a test.
class Device {
public:
    Device() {
        set_ = SETUP_API(SetupDiCreateDeviceInfoList)(nullptr, nullptr);
        REQUIRE(SETUP_API(SetupDiCreateDeviceInfoW)(set_, (LR"(ROOT\)" + name + LR"(\0000)").c_str(), &GUID_NULL,
                                                    nullptr, nullptr, 0, &record));
        REQUIRE(SETUP_API(SetupDiRegisterDeviceInfo)(set_, &record, 0, nullptr, nullptr, nullptr));
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        SETUP_API(SetupDiRemoveDevice)(set_, &record);
        SETUP_API(SetupDiDestroyDeviceInfoList)(set_);
    }

    void setProperty(DWORD property, const std::wstring& units) {
        const auto* bytes = reinterpret_cast<const BYTE*>(units.data());
        REQUIRE(SETUP_API(SetupDiSetDeviceRegistryPropertyW)(set_, &record, property, bytes, units.size() * 2));
    }

    const std::wstring name = uniqueName(L"DEVICE");
    SP_DEVINFO_DATA record = {sizeof record, {}, 0, 0};

private:
    HDEVINFO set_;
};

constexpr const wchar_t* libraries[] = {L"setupapi.dll", L"cfgmgr32.dll"};

/// Looks for libraries in `folder` first, as a program that lies there would. The exit code counts those that it got
/// from the system folder all the same.
const Role loader(L"loader", [](const std::wstring& folder) {
    SetDllDirectoryW(folder.c_str());
    const CDeviceManager manager(VolumeInterfaceClass);
    return static_cast<int>(std::ranges::count_if(libraries, [&](const wchar_t* name) {
        const HMODULE library = GetModuleHandleW(name);
        const String path =
            fillText([&](wchar_t* text, DWORD size) { return GetModuleFileNameW(library, text, size); });
        return library && !path->startsWithIgnoreCase(folder.c_str());
    }));
});

}  // namespace

TEST_CASE("the device libraries come from the system folder, although another has their names") {
    const ScratchFolder folder;
    for (const std::wstring name : libraries) {
        REQUIRE(CopyFileW((LR"(C:\windows\system32\)" + name).c_str(), folder.path(name).c_str(), TRUE));
    }
    CHECK(ChildProcess(loader, folder.path()).wait() == 2);
}

TEST_CASE("a property is read whole, and is a text only if it holds a single one") {
    Device device;
    const std::wstring location = L"Büro " + std::wstring(200, L'x');
    device.setProperty(SPDRP_LOCATION_INFORMATION, location + L'\0');
    device.setProperty(SPDRP_HARDWAREID, L"one\0two\0\0"s);

    const CDeviceManager manager(VolumeInterfaceClass);
    SP_DEVINFO_DATA opened;
    REQUIRE(manager.openDeviceByInstance(opened, device.record.DevInst));
    CHECK(manager.getDeviceProperty(opened, SPDRP_LOCATION_INFORMATION) == location.c_str());
    CHECK(manager.getDeviceProperty(opened, SPDRP_HARDWAREID)->isNull());
    CHECK(manager.getDeviceProperty(opened, SPDRP_FRIENDLYNAME)->isNull());

    CMemoryBlock bytes;
    uint32_t type;
    REQUIRE(manager.getRegistryProperty(&bytes, type, opened, SPDRP_HARDWAREID));
    CHECK(type == REG_MULTI_SZ);
    CHECK(bytes.getSize() == 18);
}

TEST_CASE("what does not exist is not found") {
    const CDeviceManager manager(VolumeInterfaceClass);
    SP_DEVINFO_DATA device = {sizeof device, {}, 0x7FFFFFFF, 0}, found;
    CHECK_FALSE(manager.findVolumeDevice(found, LR"(\\?\Volume{12345678-1234-1234-1234-123456789abc}\)"));
    CHECK_FALSE(manager.findVolumeDevice(found, ""));
    CHECK_FALSE(manager.openDeviceByInstance(found, device.DevInst));
    CHECK_FALSE(manager.getParentDevice(found, device));

    String path = "stale";
    CHECK_FALSE(manager.getInterfaceDetail(path, found, {}));
    CHECK(path->isNull());
}
