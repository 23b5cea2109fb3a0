#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/streams/IStreamFactory.h>

namespace kova::win32 {

/// Serves "file" URIs and those without a scheme. Its streams are all seekable; CDiskIOStream tells their errors.
class CDiskStreamFactory : public TObject<CDiskStreamFactory>, public virtual IStreamFactory {
public:
    P<IInStream> tryOpenInStream(const IURI* uri, int32_t share) override;
    P<IResetableInStream> tryOpenResetableInStream(const IURI* uri, int32_t share) override;
    P<ISeekableInStream> tryOpenSeekableInStream(const IURI* uri, int32_t share) override;
    P<IOutStream> tryOpenOutStream(const IURI* uri, int32_t share, int32_t creation, bool deleteOnClose) override;
    P<IResetableOutStream> tryOpenResetableOutStream(const IURI* uri, int32_t share, int32_t creation,
                                                     bool deleteOnClose) override;
    P<ISeekableOutStream> tryOpenSeekableOutStream(const IURI* uri, int32_t share, int32_t creation,
                                                   bool deleteOnClose) override;
    P<IIOStream> tryOpenIOStream(const IURI* uri, int32_t share, int32_t creation, bool deleteOnClose) override;
    P<IResetableIOStream> tryOpenResetableIOStream(const IURI* uri, int32_t share, int32_t creation,
                                                   bool deleteOnClose) override;
    P<ISeekableIOStream> tryOpenSeekableIOStream(const IURI* uri, int32_t share, int32_t creation,
                                                 bool deleteOnClose) override;
};

}  // namespace kova::win32
