#pragma once

#include <kova/storage/streams/win32/CDiskIOStream.h>

// The two halves of a CDiskIOStream, neither of which can be cast to the other.
namespace kova::win32 {

namespace detail {

template <class Interface>
class TDiskStreamHalf : public CObject, public virtual Interface, public virtual ISeekableStream {
public:
    TDiskStreamHalf(const IURI* uri, int32_t share, int32_t creation, uint32_t access, bool deleteOnClose)
        : stream_(uri, share, creation, access, deleteOnClose) {}

    uint64_t getPosition() const override { return stream_.getPosition(); }
    uint64_t getSize() const override { return stream_.getSize(); }
    bool isClosed() const override { return stream_.isClosed(); }
    void close() override { stream_.close(); }
    P<IURI> getURI() const override { return stream_.getURI(); }

    P<IStreamMarker> mark() const override { return stream_.mark(); }
    void reset(const IStreamMarker* marker) override { stream_.reset(marker); }
    void seekFromStart(int64_t offset) override { stream_.seekFromStart(offset); }
    void seekFromEnd(int64_t offset) override { stream_.seekFromEnd(offset); }
    void seekRelative(int64_t offset) override { stream_.seekRelative(offset); }

protected:
    CDiskIOStream stream_;
};

}  // namespace detail

class CDiskInStream : public TObject<CDiskInStream, detail::TDiskStreamHalf<ISeekableInStream>> {
public:
    explicit CDiskInStream(const IURI* uri, int32_t share = ShareRead)
        : TObject(uri, share, OpenExisting, AccessRead, false) {}

    int32_t read(void* buffer, int32_t count) override { return stream_.read(buffer, count); }
    void skipFully(int32_t count) override { stream_.skipFully(count); }
    int32_t skip(int32_t count) override { return stream_.skip(count); }
    bool isAtEnd() const override { return stream_.isAtEnd(); }
};

class CDiskOutStream : public TObject<CDiskOutStream, detail::TDiskStreamHalf<ISeekableOutStream>> {
public:
    explicit CDiskOutStream(const IURI* uri, int32_t share = ShareNone, int32_t creation = CreateAlways,
                            bool deleteOnClose = false)
        : TObject(uri, share, creation, AccessWrite, deleteOnClose) {}

    void write(const void* buffer, int32_t count) override { stream_.write(buffer, count); }
    void flush() override { stream_.flush(); }
};

}  // namespace kova::win32
