#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/icons/win32/IWin32Icon.h>
#include <kova/win32/UniqueHandle.h>

namespace kova::win32 {

class CIcon : public TObject<CIcon>, public virtual IWin32Icon {
public:
    /// With `ownsHandle` the handle is destroyed with the icon.
    CIcon(HICON handle, bool ownsHandle) : handle_(handle), owned_(ownsHandle ? handle : nullptr) {}

    IconSize getSize() const override;
    HICON getHandle() const override { return handle_; }

private:
    HICON handle_;
    IconHandle owned_;
};

inline P<CIcon> createIcon(HICON handle, bool ownsHandle) { return CIcon::newInstance(handle, ownsHandle); }

}  // namespace kova::win32
