#include <kova/storage/streams/win32/CDiskStreamFactory.h>
#include <kova/storage/streams/win32/DiskStreams.h>

namespace kova::win32 {

namespace {

template <class Stream, class... Modes>
P<Stream> openIfServed(const IURI* uri, Modes... modes) {
    return CDiskIOStream::serves(uri) ? Stream::newInstance(uri, modes...) : nullptr;
}

}  // namespace

P<IInStream> CDiskStreamFactory::tryOpenInStream(const IURI* uri, int32_t share) {
    return openIfServed<CDiskInStream>(uri, share);
}

P<IResetableInStream> CDiskStreamFactory::tryOpenResetableInStream(const IURI* uri, int32_t share) {
    return openIfServed<CDiskInStream>(uri, share);
}

P<ISeekableInStream> CDiskStreamFactory::tryOpenSeekableInStream(const IURI* uri, int32_t share) {
    return openIfServed<CDiskInStream>(uri, share);
}

P<IOutStream> CDiskStreamFactory::tryOpenOutStream(const IURI* uri, int32_t share, int32_t creation,
                                                   bool deleteOnClose) {
    return openIfServed<CDiskOutStream>(uri, share, creation, deleteOnClose);
}

P<IResetableOutStream> CDiskStreamFactory::tryOpenResetableOutStream(const IURI* uri, int32_t share, int32_t creation,
                                                                     bool deleteOnClose) {
    return openIfServed<CDiskOutStream>(uri, share, creation, deleteOnClose);
}

P<ISeekableOutStream> CDiskStreamFactory::tryOpenSeekableOutStream(const IURI* uri, int32_t share, int32_t creation,
                                                                   bool deleteOnClose) {
    return openIfServed<CDiskOutStream>(uri, share, creation, deleteOnClose);
}

P<IIOStream> CDiskStreamFactory::tryOpenIOStream(const IURI* uri, int32_t share, int32_t creation, bool deleteOnClose) {
    return openIfServed<CDiskIOStream>(uri, share, creation, AccessRead | AccessWrite, deleteOnClose);
}

P<IResetableIOStream> CDiskStreamFactory::tryOpenResetableIOStream(const IURI* uri, int32_t share, int32_t creation,
                                                                   bool deleteOnClose) {
    return openIfServed<CDiskIOStream>(uri, share, creation, AccessRead | AccessWrite, deleteOnClose);
}

P<ISeekableIOStream> CDiskStreamFactory::tryOpenSeekableIOStream(const IURI* uri, int32_t share, int32_t creation,
                                                                 bool deleteOnClose) {
    return openIfServed<CDiskIOStream>(uri, share, creation, AccessRead | AccessWrite, deleteOnClose);
}

}  // namespace kova::win32
