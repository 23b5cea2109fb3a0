#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/streams/SeekableStreams.h>

namespace kova::detail {

/// The base of a stream that reads, writes and seeks, and offers every interface for that.
class CFullStream : public CObject,
                    public virtual ISeekableIOStream,
                    public virtual ISeekableInStream,
                    public virtual ISeekableOutStream,
                    public virtual ISeekableStream {
public:
    int32_t writeFully(const void* buffer, int32_t count) override { return IOutStream::writeFully(buffer, count); }
};

/// The body of a marker. `Interface` tells which kind of stream made it.
template <class Interface>
class TStreamMarker : public CObject, public virtual Interface {
public:
    explicit TStreamMarker(uint64_t position) : position_(position) {}

    uint64_t getPosition() const override { return position_; }

private:
    uint64_t position_;
};

}  // namespace kova::detail
