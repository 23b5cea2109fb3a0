#pragma once

#include <kova/core/containers/IArray.h>
#include <kova/system/win32/IWin32NetworkAdapterInformation.h>
#include <kova/win32/Api.h>

#include <functional>

// The part of IP_ADAPTER_ADDRESSES that every release has. Its header would have to come before <windows.h>.
struct _IP_ADAPTER_ADDRESSES_XP;

namespace kova::win32 {

class CNetworkAdapterInformation : public TObject<CNetworkAdapterInformation>,
                                   public virtual IWin32NetworkAdapterInformation {
public:
    using Record = _IP_ADAPTER_ADDRESSES_XP;

    /// Fills a buffer with linked records as GetAdaptersAddresses does, and returns its status.
    using Query = std::function<ULONG(Record* buffer, ULONG* size)>;

    /// Copies from the record, and looks the adapter up in the registry, whose failures are not reported.
    explicit CNetworkAdapterInformation(const Record* record);

    /// A new object for each Ethernet or wireless adapter of this machine, or of those that `query` knows. A failed
    /// query gives none. Throws COutOfmemoryException if there is no room for the records.
    static P<IArray> list();
    static P<IArray> list(const Query& query);

    String getDescription() const override { return description_; }
    String getFriendlyName() const override { return friendlyName_; }
    String getDnsSuffix() const override { return dnsSuffix_; }
    P<CMacAddress> getMacAddress() const override { return macAddress_; }
    bool isDhcpEnabled() const override { return dhcpEnabled_; }
    bool isPhysical() const override { return physical_; }
    bool isVirtual() const override { return !physical_; }
    int32_t getBusType() const override { return busType_; }
    int32_t compareTo(const IBase* other) const override;

private:
    void readClassSettings(const String& adapterName);

    String description_;
    String friendlyName_;
    String dnsSuffix_;
    int32_t busType_ = 0;
    bool physical_ = false;
    bool dhcpEnabled_ = false;
    P<CMacAddress> macAddress_;
};

}  // namespace kova::win32
