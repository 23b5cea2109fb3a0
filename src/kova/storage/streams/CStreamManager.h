#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/detail/TFactoryList.h>
#include <kova/storage/streams/IStreamManager.h>

namespace kova {

/// A new manager has no factory.
class CStreamManager : public TObject<CStreamManager>, public virtual IStreamManager {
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

    void addFactory(IStreamFactory* factory) override { factories_.add(factory); }
    void removeFactory(const IStreamFactory* factory) override { factories_.remove(factory); }

private:
    detail::TFactoryList<IStreamFactory> factories_;
};

}  // namespace kova
