#include <winsock2.h>

#include <kova/core/object/Casts.h>
#include <kova/system/ISystem.h>
#include <kova/system/win32/CDisplayInformation.h>
#include <kova/system/win32/CNetworkAdapterInformation.h>
#include <kova/system/win32/CProcessorInformation.h>

#include <support/RedirectedKey.h>

#include <cstring>
#include <map>
#include <vector>

#include <iphlpapi.h>

using namespace kova;
using namespace kova::test;
using win32::CNetworkAdapterInformation;
using win32::CProcessorInformation;

namespace {

using Numbers = std::vector<int32_t>;

Numbers numbersOf(const IProcessorInformation& cpu) {
    return {cpu.getStepping(),        cpu.getModel(),          cpu.getFamily(),         cpu.getProcessorType(),
            cpu.getExtendedModel(),   cpu.getExtendedFamily(), cpu.getBrandIndex(),     cpu.getCacheLineSize(),
            cpu.getL2Associativity(), cpu.getL2CacheSize(),    cpu.getCoresPerPackage()};
}

Numbers numbersOf(const IDisplaySetting& mode) {
    return {mode.getWidth(),     mode.getHeight(),    mode.getFrequency(), mode.getBitsPerPixel(),
            mode.getPositionX(), mode.getPositionY(), mode.getLogPixels()};
}

/// A processor that answers for every leaf, also for those beyond the two last ones that it names.
CProcessorInformation processorWith(uint32_t lastBasic, uint32_t lastExtended, uint32_t firstCache) {
    const char brand[49] = "      Example(R) Engine 9000 running at 12.34GHz";
    std::map<uint32_t, CProcessorInformation::Registers> leaves = {
        {0, {lastBasic, 0x64636261, 0x6C6B6A69, 0x68676665}},
        {1, {0xFA87F321, 0xFFFFFF9B}},
        {4, {firstCache}},
        {0x80000000, {lastExtended}},
        {0x80000006, {0, 0, 0x80006F40}},
    };
    for (uint32_t part = 0; part < 3; ++part) {
        std::memcpy(static_cast<void*>(&leaves[0x80000002 + part]), brand + 16 * part, 16);
    }
    return {[&](uint32_t leaf) { return leaves.at(leaf); }, 1};
}

IP_ADAPTER_ADDRESSES recordOf(const char* name, IFTYPE type = IF_TYPE_ETHERNET_CSMACD) {
    IP_ADAPTER_ADDRESSES record{};
    record.AdapterName = const_cast<char*>(name);
    record.Description = record.FriendlyName = record.DnsSuffix = const_cast<wchar_t*>(L"");
    record.IfType = type;
    return record;
}

}  // namespace

TEST_CASE("a processor's fields come from the leaves that it has") {
    const struct {
        uint32_t lastBasic, lastExtended, firstCache;
        const char* brand;
        Numbers expected;
    } cases[] = {
        {4,
         0x80000006,
         0xFC000121,
         "Example(R) Engine 9000 running at 12.34GHz",
         {1, 2, 3, 3, 7, 0xA8, 0x9B, 64, 6, 32768, 64}},
        {13,
         0x80000005,
         0xFC00010F,
         "Example(R) Engine 9000 running at 12.34GHz",
         {1, 2, 3, 3, 7, 0xA8, 0x9B, 0, 0, 0, 0}},
        {3, 0x80000003, 0xFC000121, "", {1, 2, 3, 3, 7, 0xA8, 0x9B, 0, 0, 0, 0}},
        {0, 0x00000663, 0xFC000121, "", Numbers(11)},
    };
    for (const auto& row : cases) {
        CAPTURE(row.lastBasic);
        const CProcessorInformation cpu = processorWith(row.lastBasic, row.lastExtended, row.firstCache);
        CHECK(utf8(cpu.getVendor()) == "abcdefghijkl");
        CHECK(utf8(cpu.getBrand()) == row.brand);
        CHECK(numbersOf(cpu) == row.expected);
    }
}

TEST_CASE("this machine's processor is the one that Windows describes") {
    const P<IProcessorInformation> cpu = getSystem()->getProcessorInformation();
    CHECK(cpu->getVendor()->getLength() == 12);
    CHECK(cpu->getFamily() > 0);
    CHECK(cpu->getProcessorCount() == std::atoi(std::getenv("NUMBER_OF_PROCESSORS")));
    CHECK(cpu->getProcessorCount() == getSystem()->getProcessorCount());
}

TEST_CASE("the displays are those of the desktop, with their modes") {
    const P<IArray> displays = getSystem()->getDisplays();
    REQUIRE(displays->getCount() == GetSystemMetrics(SM_CMONITORS));
    const auto* display = checkedCast<IDisplayInformation>(displays->get(0));
    CHECK(display->getCurrentSetting()->getWidth() == GetSystemMetrics(SM_CXSCREEN));
    CHECK(display->getCurrentSetting()->getHeight() == GetSystemMetrics(SM_CYSCREEN));
    CHECK(checkedCast<IDisplaySetting>(display->getSettings()->get(0))->getWidth() > 0);
}

TEST_CASE("a mode keeps its record's values, and one that cannot be read has zeros") {
    DEVMODEW mode{};
    mode.dmPelsWidth = 1920;
    mode.dmPelsHeight = 1080;
    mode.dmDisplayFrequency = 60;
    mode.dmBitsPerPel = 32;
    mode.dmPosition = {-1920, 20};
    mode.dmLogPixels = 0xFFFF;
    CHECK(numbersOf(win32::CDisplaySetting(mode)) == Numbers{1920, 1080, 60, 32, -1920, 20, 65535});

    const win32::CDisplayInformation missing(DISPLAY_DEVICEW{0, L"missing", L" Some Card  ", 0, {}, {}});
    CHECK(utf8(missing.getDeviceString()) == "Some Card");
    CHECK(numbersOf(*missing.getCurrentSetting()) == Numbers(7));
    CHECK(missing.getSettings()->isEmpty());
}

TEST_CASE("a hardware address is read in three forms and written in one") {
    for (const char* text : {"00-1A-2B-3C-4D-FE", "00:1a:2B:3c:4D:fe", "001A2B3C4DFE"}) {
        CHECK(utf8(CMacAddress(text).toString()) == "00-1A-2B-3C-4D-FE");
    }
    CMacAddress address;
    for (const char* text : {"", "11-1A-2B-3C-4D-5", "1-11A-2B-3C-4D-5E", "11-1A:2B-3C-4D-5E", "11.1A.2B.3C.4D.5E",
                             "11-1A-2B-3C-4D-5G", "111A2B3C4D-5", "111A2B3C4D 5", "111A2B3C4D\u00E4"}) {
        CHECK(descriptionOf([&] { address.parse(makeUTF8String(text)); }) ==
              "Could not parse mac address '" + std::string(text) + "'");
    }
    CHECK(utf8(address.toString()) == "00-00-00-00-00-00");
}

TEST_CASE("an adapter keeps its record's values, with its name for those that are missing") {
    IP_ADAPTER_ADDRESSES record = recordOf("{name}");
    std::memcpy(record.PhysicalAddress, "\x01\x02\x03\x04\x05\xF6\x07\x08", 8);
    record.Flags = ~DWORD{4};
    const CNetworkAdapterInformation bare(&record);
    CHECK(utf8(bare.getDescription()) == "{name}");
    CHECK(utf8(bare.getFriendlyName()) == "{name}");
    CHECK(utf8(bare.getMacAddress()->toString()) == "00-00-00-00-00-00");
    CHECK_FALSE(bare.isDhcpEnabled());

    wchar_t description[] = L"card", friendlyName[] = L"office", suffix[] = L"example.org";
    record.Description = description;
    record.FriendlyName = friendlyName;
    record.DnsSuffix = suffix;
    record.PhysicalAddressLength = 8;
    record.Flags = 4;
    const CNetworkAdapterInformation full(&record);
    description[0] = friendlyName[0] = suffix[0] = L'?';
    CHECK(utf8(full.getDescription()) == "card");
    CHECK(utf8(full.getFriendlyName()) == "office");
    CHECK(utf8(full.getDnsSuffix()) == "example.org");
    CHECK(utf8(full.getMacAddress()->toString()) == "01-02-03-04-05-F6");
    CHECK(full.isDhcpEnabled());
}

TEST_CASE("the network class tells whether an adapter is physical and on which bus, which orders the adapters") {
    const RedirectedKey machine(HKEY_LOCAL_MACHINE);
    const std::wstring key = LR"(SYSTEM\CurrentControlSet\Control\Class\{4D36E972-E325-11CE-BFC1-08002BE10318}\)";
    for (const std::wstring id : {L"A", L"B", L"C"}) machine.set(key + id, L"NetCfgInstanceId", L"{" + id + L"}");
    machine.set(key + L"A", L"Characteristics", 0x84);
    machine.set(key + L"A", L"BusType", L"5");
    machine.set(key + L"C", L"Characteristics", 0x81);
    machine.set(key + L"C", L"BusType", L"PCI");

    const struct {
        const char* name;
        bool isPhysical;
        int32_t busType;
    } inOrder[] = {{"{a}", true, 5}, {"{B}", true, 0}, {"{unlisted}", false, 0}, {"{C}", false, -1}};
    P<CNetworkAdapterInformation> previous;
    for (const auto [name, isPhysical, busType] : inOrder) {
        CAPTURE(std::string(name));
        const IP_ADAPTER_ADDRESSES record = recordOf(name);
        const auto adapter = CNetworkAdapterInformation::newInstance(&record);
        CHECK(adapter->isPhysical() == isPhysical);
        CHECK(adapter->isVirtual() != isPhysical);
        CHECK(adapter->getBusType() == busType);
        CHECK(adapter->compareTo(adapter.get()) == 0);
        CHECK(adapter->compareTo(previous.get()) == 1);
        if (previous) CHECK(previous->compareTo(adapter.get()) == -1);
        previous = adapter;
    }
    CHECK(previous->compareTo(String("no adapter").get()) == 1);
}

TEST_CASE("only Ethernet and wireless adapters are listed, and a list that keeps growing is given up") {
    IP_ADAPTER_ADDRESSES records[] = {recordOf("loopback", 24), recordOf("cable", 6), recordOf("tunnel", 131),
                                      recordOf("radio", 71)};
    for (int index = 0; index < 3; ++index) records[index].Next = &records[index + 1];

    const struct {
        int overflows;
        ULONG status;
        const char* expected;
    } cases[] = {
        {0, NO_ERROR, "cable radio "}, {3, NO_ERROR, "cable radio "}, {4, NO_ERROR, ""}, {0, ERROR_NO_DATA, ""}};
    for (auto row : cases) {
        const P<IArray> adapters = CNetworkAdapterInformation::list([&](IP_ADAPTER_ADDRESSES* buffer, ULONG* size) {
            std::memset(buffer, 0, *size);
            *buffer = records[0];
            *size *= 2;
            return row.overflows-- > 0 ? ERROR_BUFFER_OVERFLOW : row.status;
        });
        std::string names;
        for (int32_t index = 0; index < adapters->getCount(); ++index) {
            names += utf8(checkedCast<INetworkAdapterInformation>(adapters->get(index))->getDescription()) + " ";
        }
        CHECK(names == row.expected);
    }
}

TEST_CASE("this machine's adapters are those of Windows' interface table") {
    std::vector<MIB_IFTABLE> storage(256);
    ULONG size = storage.size() * sizeof(MIB_IFTABLE);
    REQUIRE(GetIfTable(storage.data(), &size, FALSE) == NO_ERROR);
    const MIB_IFROW* rows = storage.front().table;
    const auto isListed = [](const MIB_IFROW& row) { return row.dwType == 6 || row.dwType == 71; };
    CHECK(getSystem()->getNetworkAdapters()->getCount() ==
          std::count_if(rows, rows + storage.front().dwNumEntries, isListed));
}
