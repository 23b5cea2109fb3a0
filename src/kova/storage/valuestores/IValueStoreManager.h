#pragma once

#include <kova/storage/valuestores/IValueStore.h>

namespace kova {

class IURI;

class IValueStoreFactory : public virtual IBase {
public:
    /// A new store, opened with the Access flags; null for a URI that the factory does not serve. For one that it
    /// serves and cannot open, it throws.
    virtual P<IValueStore> createValueStore(const IURI* uri, uint32_t access = AccessRead) = 0;
};

/// A factory that asks other factories, oldest first, and takes the first store; one that throws ends the search.
/// Any thread may use it. It holds its lock while it asks, so stores are opened one at a time.
class IValueStoreManager : public virtual IValueStoreFactory {
public:
    /// Holds a reference to the factory. One that is added twice is asked twice.
    virtual void addFactory(IValueStoreFactory* factory) = 0;

    /// Takes back the first registration of the factory, if there is one.
    virtual void removeFactory(const IValueStoreFactory* factory) = 0;
};

/// The process-wide manager, which starts with the factories for "registry" URIs and for files that end in ".xml".
const P<IValueStoreManager>& getValueStoreManager();
P<IValueStoreManager> createValueStoreManager();

}  // namespace kova
