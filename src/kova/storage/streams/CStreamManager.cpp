#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/storage/streams/CStreamManager.h>
#include <kova/storage/streams/win32/CDiskStreamFactory.h>

namespace kova {

P<IInStream> CStreamManager::tryOpenInStream(const IURI* uri, int32_t share) {
    return factories_.ask(&IStreamFactory::tryOpenInStream, uri, share);
}

P<IResetableInStream> CStreamManager::tryOpenResetableInStream(const IURI* uri, int32_t share) {
    return factories_.ask(&IStreamFactory::tryOpenResetableInStream, uri, share);
}

P<ISeekableInStream> CStreamManager::tryOpenSeekableInStream(const IURI* uri, int32_t share) {
    return factories_.ask(&IStreamFactory::tryOpenSeekableInStream, uri, share);
}

P<IOutStream> CStreamManager::tryOpenOutStream(const IURI* uri, int32_t share, int32_t creation, bool deleteOnClose) {
    return factories_.ask(&IStreamFactory::tryOpenOutStream, uri, share, creation, deleteOnClose);
}

P<IResetableOutStream> CStreamManager::tryOpenResetableOutStream(const IURI* uri, int32_t share, int32_t creation,
                                                                 bool deleteOnClose) {
    return factories_.ask(&IStreamFactory::tryOpenResetableOutStream, uri, share, creation, deleteOnClose);
}

P<ISeekableOutStream> CStreamManager::tryOpenSeekableOutStream(const IURI* uri, int32_t share, int32_t creation,
                                                               bool deleteOnClose) {
    return factories_.ask(&IStreamFactory::tryOpenSeekableOutStream, uri, share, creation, deleteOnClose);
}

P<IIOStream> CStreamManager::tryOpenIOStream(const IURI* uri, int32_t share, int32_t creation, bool deleteOnClose) {
    return factories_.ask(&IStreamFactory::tryOpenIOStream, uri, share, creation, deleteOnClose);
}

P<IResetableIOStream> CStreamManager::tryOpenResetableIOStream(const IURI* uri, int32_t share, int32_t creation,
                                                               bool deleteOnClose) {
    return factories_.ask(&IStreamFactory::tryOpenResetableIOStream, uri, share, creation, deleteOnClose);
}

P<ISeekableIOStream> CStreamManager::tryOpenSeekableIOStream(const IURI* uri, int32_t share, int32_t creation,
                                                             bool deleteOnClose) {
    return factories_.ask(&IStreamFactory::tryOpenSeekableIOStream, uri, share, creation, deleteOnClose);
}

P<IStreamManager> createStreamManager() {
    P<IStreamManager> manager = CStreamManager::newInstance();
    manager->addFactory(win32::CDiskStreamFactory::newInstance().get());
    return manager;
}

const P<IStreamManager>& getStreamManager() { return getService<createStreamManager>(); }

}  // namespace kova
