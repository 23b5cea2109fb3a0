#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/storage/valuestores/CValueStoreManager.h>
#include <kova/storage/valuestores/CXmlValueStore.h>
#include <kova/storage/valuestores/win32/CRegistryValueStore.h>

namespace kova {

P<IValueStore> CValueStoreManager::createValueStore(const IURI* uri, uint32_t access) {
    return factories_.ask(&IValueStoreFactory::createValueStore, uri, access);
}

P<IValueStoreManager> createValueStoreManager() {
    P<IValueStoreManager> manager = CValueStoreManager::newInstance();
    manager->addFactory(win32::CRegistryValueStoreFactory::newInstance().get());
    manager->addFactory(CXmlValueStoreFactory::newInstance().get());
    return manager;
}

const P<IValueStoreManager>& getValueStoreManager() { return getService<createValueStoreManager>(); }

}  // namespace kova
