#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/icons/IIconFactory.h>
#include <kova/win32/UniqueHandle.h>

#include <commctrl.h>

namespace kova::win32 {

class CIconFactory : public TObject<CIconFactory>, public virtual IIconFactory {
public:
    CIconFactory();

    P<IIcon> loadIcon(const IURI* uri) const override;
    P<IURI> getStockIconURI(int32_t index) const override;
    P<IURI> makeEmbeddedIconURI(const void* pixels, int32_t stride, int32_t rows) const override;

private:
    IconHandle loadHandle(const IURI* uri) const;

    /// The system's list of small icons, which is not ours to destroy.
    HIMAGELIST imageList_;
    bool isVistaOrLater_;
};

}  // namespace kova::win32
