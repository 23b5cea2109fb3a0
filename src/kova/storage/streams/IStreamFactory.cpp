#include <kova/core/errors/URIErrors.h>
#include <kova/storage/streams/IStreamFactory.h>

namespace kova {

namespace {

template <class Stream>
P<Stream> orNotFound(P<Stream> stream, const IURI* uri) {
    if (!stream) throw CFileNotFoundError(uri);
    return stream;
}

}  // namespace

P<IInStream> IStreamFactory::openInStream(const IURI* uri, int32_t share) {
    return orNotFound(tryOpenInStream(uri, share), uri);
}

P<IResetableInStream> IStreamFactory::openResetableInStream(const IURI* uri, int32_t share) {
    return orNotFound(tryOpenResetableInStream(uri, share), uri);
}

P<ISeekableInStream> IStreamFactory::openSeekableInStream(const IURI* uri, int32_t share) {
    return orNotFound(tryOpenSeekableInStream(uri, share), uri);
}

P<IOutStream> IStreamFactory::openOutStream(const IURI* uri, int32_t share, int32_t creation, bool deleteOnClose) {
    return orNotFound(tryOpenOutStream(uri, share, creation, deleteOnClose), uri);
}

P<IResetableOutStream> IStreamFactory::openResetableOutStream(const IURI* uri, int32_t share, int32_t creation,
                                                              bool deleteOnClose) {
    return orNotFound(tryOpenResetableOutStream(uri, share, creation, deleteOnClose), uri);
}

P<ISeekableOutStream> IStreamFactory::openSeekableOutStream(const IURI* uri, int32_t share, int32_t creation,
                                                            bool deleteOnClose) {
    return orNotFound(tryOpenSeekableOutStream(uri, share, creation, deleteOnClose), uri);
}

P<IIOStream> IStreamFactory::openIOStream(const IURI* uri, int32_t share, int32_t creation, bool deleteOnClose) {
    return orNotFound(tryOpenIOStream(uri, share, creation, deleteOnClose), uri);
}

P<IResetableIOStream> IStreamFactory::openResetableIOStream(const IURI* uri, int32_t share, int32_t creation,
                                                            bool deleteOnClose) {
    return orNotFound(tryOpenResetableIOStream(uri, share, creation, deleteOnClose), uri);
}

P<ISeekableIOStream> IStreamFactory::openSeekableIOStream(const IURI* uri, int32_t share, int32_t creation,
                                                          bool deleteOnClose) {
    return orNotFound(tryOpenSeekableIOStream(uri, share, creation, deleteOnClose), uri);
}

}  // namespace kova
