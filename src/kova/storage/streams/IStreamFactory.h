#pragma once

#include <kova/storage/streams/OpenModes.h>
#include <kova/storage/streams/SeekableStreams.h>

namespace kova {

/// Opens streams by URI. A `try` form returns null for a URI that the factory does not serve; its twin calls it, and
/// throws CFileNotFoundError in place of null. For a URI that is served but cannot be opened, both throw.
///
/// `share` is a ShareMode and `creation` a CreationMode. With `deleteOnClose` the file goes when the stream is closed.
class IStreamFactory : public virtual IBase {
public:
    /// Each opens existing data for reading.
    virtual P<IInStream> tryOpenInStream(const IURI* uri, int32_t share = ShareRead) = 0;
    virtual P<IInStream> openInStream(const IURI* uri, int32_t share = ShareRead);
    virtual P<IResetableInStream> tryOpenResetableInStream(const IURI* uri, int32_t share = ShareRead) = 0;
    virtual P<IResetableInStream> openResetableInStream(const IURI* uri, int32_t share = ShareRead);
    virtual P<ISeekableInStream> tryOpenSeekableInStream(const IURI* uri, int32_t share = ShareRead) = 0;
    virtual P<ISeekableInStream> openSeekableInStream(const IURI* uri, int32_t share = ShareRead);

    /// Each opens for writing, at the start.
    virtual P<IOutStream> tryOpenOutStream(const IURI* uri, int32_t share = ShareNone, int32_t creation = CreateAlways,
                                           bool deleteOnClose = false) = 0;
    virtual P<IOutStream> openOutStream(const IURI* uri, int32_t share = ShareNone, int32_t creation = CreateAlways,
                                        bool deleteOnClose = false);
    virtual P<IResetableOutStream> tryOpenResetableOutStream(const IURI* uri, int32_t share = ShareNone,
                                                             int32_t creation = CreateAlways,
                                                             bool deleteOnClose = false) = 0;
    virtual P<IResetableOutStream> openResetableOutStream(const IURI* uri, int32_t share = ShareNone,
                                                          int32_t creation = CreateAlways, bool deleteOnClose = false);
    virtual P<ISeekableOutStream> tryOpenSeekableOutStream(const IURI* uri, int32_t share = ShareNone,
                                                           int32_t creation = CreateAlways,
                                                           bool deleteOnClose = false) = 0;
    virtual P<ISeekableOutStream> openSeekableOutStream(const IURI* uri, int32_t share = ShareNone,
                                                        int32_t creation = CreateAlways, bool deleteOnClose = false);

    /// Each opens for reading and writing, at the start.
    virtual P<IIOStream> tryOpenIOStream(const IURI* uri, int32_t share = ShareNone, int32_t creation = OpenAlways,
                                         bool deleteOnClose = false) = 0;
    virtual P<IIOStream> openIOStream(const IURI* uri, int32_t share = ShareNone, int32_t creation = OpenAlways,
                                      bool deleteOnClose = false);
    virtual P<IResetableIOStream> tryOpenResetableIOStream(const IURI* uri, int32_t share = ShareNone,
                                                           int32_t creation = OpenAlways,
                                                           bool deleteOnClose = false) = 0;
    virtual P<IResetableIOStream> openResetableIOStream(const IURI* uri, int32_t share = ShareNone,
                                                        int32_t creation = OpenAlways, bool deleteOnClose = false);
    virtual P<ISeekableIOStream> tryOpenSeekableIOStream(const IURI* uri, int32_t share = ShareNone,
                                                         int32_t creation = OpenAlways, bool deleteOnClose = false) = 0;
    virtual P<ISeekableIOStream> openSeekableIOStream(const IURI* uri, int32_t share = ShareNone,
                                                      int32_t creation = OpenAlways, bool deleteOnClose = false);
};

}  // namespace kova
