#pragma once

#include <kova/storage/streams/IStreamFactory.h>

namespace kova {

/// A factory that asks other factories, oldest first, and takes the first stream; one that throws ends the search.
/// Any thread may use it. It holds its lock while it asks, so streams are opened one at a time.
class IStreamManager : public virtual IStreamFactory {
public:
    /// Holds a reference to the factory. One that is added twice is asked twice.
    virtual void addFactory(IStreamFactory* factory) = 0;

    /// Takes back the first registration of the factory, if there is one.
    virtual void removeFactory(const IStreamFactory* factory) = 0;
};

/// The process-wide manager, which starts with the factory of disk streams.
const P<IStreamManager>& getStreamManager();
P<IStreamManager> createStreamManager();

inline P<IInStream> openInStream(const IURI* uri, int32_t share = ShareRead) {
    return getStreamManager()->openInStream(uri, share);
}

inline P<IOutStream> openOutStream(const IURI* uri, int32_t share = ShareNone, int32_t creation = CreateAlways,
                                   bool deleteOnClose = false) {
    return getStreamManager()->openOutStream(uri, share, creation, deleteOnClose);
}

}  // namespace kova
