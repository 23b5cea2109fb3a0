#pragma once

#include <kova/storage/icons/IIcon.h>
#include <kova/win32/Api.h>

namespace kova::win32 {

class IWin32Icon : public virtual IIcon {
public:
    /// The handle, valid as long as the icon. The caller does not destroy it.
    virtual HICON getHandle() const = 0;
};

}  // namespace kova::win32
