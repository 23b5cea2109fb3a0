#pragma once

#include <kova/core/object/IComparable.h>
#include <kova/system/INetworkAdapterInformation.h>

namespace kova::win32 {

/// What the registry's settings of the network class add. Adapters sort with the physical ones first, then with the
/// larger bus type first, and after anything that is no adapter.
class IWin32NetworkAdapterInformation : public virtual INetworkAdapterInformation, public virtual IComparable {
public:
    /// An adapter that the settings do not list is virtual.
    virtual bool isPhysical() const = 0;
    virtual bool isVirtual() const = 0;

    /// 0 if the settings name none, and -1 if what they name is no number.
    virtual int32_t getBusType() const = 0;
};

}  // namespace kova::win32
