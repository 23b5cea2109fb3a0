#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/detail/TFactoryList.h>
#include <kova/storage/valuestores/IValueStoreManager.h>

namespace kova {

/// A new manager has no factory.
class CValueStoreManager : public TObject<CValueStoreManager>, public virtual IValueStoreManager {
public:
    P<IValueStore> createValueStore(const IURI* uri, uint32_t access) override;

    void addFactory(IValueStoreFactory* factory) override { factories_.add(factory); }
    void removeFactory(const IValueStoreFactory* factory) override { factories_.remove(factory); }

private:
    detail::TFactoryList<IValueStoreFactory> factories_;
};

}  // namespace kova
