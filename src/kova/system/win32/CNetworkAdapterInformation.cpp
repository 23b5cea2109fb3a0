#include <winsock2.h>

#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/object/Casts.h>
#include <kova/storage/valuestores/IValueStoreManager.h>
#include <kova/system/win32/CNetworkAdapterInformation.h>
#include <kova/text/format/Numbers.h>
#include <kova/text/uri/CURI.h>

#include <memory>
#include <new>

#include <iphlpapi.h>

namespace kova::win32 {

namespace {

constexpr auto networkClassURI =
    L"registry:HKEY_LOCAL_MACHINE/SYSTEM/CurrentControlSet/Control/Class/{4D36E972-E325-11CE-BFC1-08002BE10318}";

/// NCF_PHYSICAL, of an adapter's "Characteristics".
constexpr int32_t physicalFlag = 4;

/// The adapter's entry among the settings of the network class; null if it has none.
P<IValueStore> findClassSettings(const String& adapterName) {
    const CURI uri(networkClassURI);
    const P<IValueStore> all = getValueStoreManager()->createValueStore(&uri);
    if (!all) return nullptr;
    for (const P<IConstEnum> names = all->getSubStoreNames(); names->hasNext();) {
        P<IValueStore> entry = all->getSubStore(nextAsString(names.get()));
        if (entry && entry->getString("NetCfgInstanceId", "")->equalsIgnoreCase(adapterName)) return entry;
    }
    return nullptr;
}

int32_t readBusType(const IValueStore& settings) {
    if (!settings.hasValue("BusType")) return 0;
    try {
        return parseInt32(settings.getString("BusType", "-1"));
    } catch (const CException&) {
        return -1;
    }
}

String textOr(const wchar_t* text, const String& fallback) { return text && *text ? makeWCharString(text) : fallback; }

}  // namespace

CNetworkAdapterInformation::CNetworkAdapterInformation(const Record* record) {
    requireNotNull(record, "record", "CNetworkAdapterInformation::CNetworkAdapterInformation");
    const String name = makeCPString(record->AdapterName);
    description_ = textOr(record->Description, name);
    friendlyName_ = textOr(record->FriendlyName, name);
    dnsSuffix_ = makeWCharString(record->DnsSuffix);
    dhcpEnabled_ = record->Flags & IP_ADAPTER_DHCP_ENABLED;
    macAddress_ =
        record->PhysicalAddressLength ? CMacAddress::newInstance(record->PhysicalAddress) : CMacAddress::newInstance();
    readClassSettings(name);
}

void CNetworkAdapterInformation::readClassSettings(const String& adapterName) {
    try {
        const P<IValueStore> settings = findClassSettings(adapterName);
        if (!settings) return;
        physical_ = settings->getInt("Characteristics", physicalFlag) & physicalFlag;
        busType_ = readBusType(*settings);
    } catch (const std::exception&) {
        // Not every user may read them, and the adapter is worth listing without.
    }
}

P<IArray> CNetworkAdapterInformation::list() {
    return list([](Record* buffer, ULONG* size) {
        return GetAdaptersAddresses(AF_UNSPEC, GAA_FLAG_INCLUDE_PREFIX, nullptr, buffer, size);
    });
}

P<IArray> CNetworkAdapterInformation::list(const Query& query) {
    std::unique_ptr<std::byte[]> buffer;
    ULONG size = 15'000, status = ERROR_BUFFER_OVERFLOW;
    for (int attempt = 0; attempt < 4 && status == ERROR_BUFFER_OVERFLOW; ++attempt) {
        buffer.reset(new (std::nothrow) std::byte[size]);
        if (!buffer) throw COutOfmemoryException("Not enought memory for 'IP_ADAPTER_ADDRESSES'", size);
        status = query(reinterpret_cast<Record*>(buffer.get()), &size);
    }

    P<IArray> adapters = createArray();
    if (status != NO_ERROR) return adapters;
    for (auto* record = reinterpret_cast<const Record*>(buffer.get()); record; record = record->Next) {
        if (record->IfType == IF_TYPE_ETHERNET_CSMACD || record->IfType == IF_TYPE_IEEE80211) {
            adapters->add(newInstance(record).get());
        }
    }
    return adapters;
}

int32_t CNetworkAdapterInformation::compareTo(const IBase* other) const {
    const auto* adapter = dynamicCast<IWin32NetworkAdapterInformation>(other);
    if (!adapter) return 1;
    const auto ours = std::pair(physical_, busType_), theirs = std::pair(adapter->isPhysical(), adapter->getBusType());
    return (ours < theirs) - (ours > theirs);
}

}  // namespace kova::win32
