#pragma once

#include <kova/system/CMacAddress.h>

namespace kova {

/// A network adapter, as it was when the object was made.
class INetworkAdapterInformation : public virtual IBase {
public:
    /// Each is the adapter's internal name, a GUID, if Windows has no better one.
    virtual String getDescription() const = 0;
    virtual String getFriendlyName() const = 0;

    virtual String getDnsSuffix() const = 0;

    /// All zeros for an adapter that has none; the first six bytes of a longer one.
    virtual P<CMacAddress> getMacAddress() const = 0;

    virtual bool isDhcpEnabled() const = 0;
};

}  // namespace kova
