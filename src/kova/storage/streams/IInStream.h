#pragma once

#include <kova/storage/streams/IStreamBase.h>

namespace kova {

class IOutStream;
class ISignal;

/// A source of bytes.
class IInStream : public virtual IStreamBase {
public:
    /// Writes the rest of this stream to `target`, in chunks of at most `bufferSize` bytes. `buffer` holds that many,
    /// or is null to have one allocated. Stops before the next chunk once `cancel` is set. Errors of both streams pass.
    virtual void copyTo(IOutStream* target, void* buffer, int32_t bufferSize, const ISignal* cancel = nullptr);
    void copyTo(IOutStream* target) { copyTo(target, nullptr, DefaultCopyBufferSize); }

    /// Reads exactly `count` bytes, or throws CEndOfStreamError with the rest of the data consumed.
    virtual void readFully(void* buffer, int32_t count);

    /// Reads up to `count` bytes and returns how many were read: fewer, and then 0, at the end of the data.
    virtual int32_t read(void* buffer, int32_t count) = 0;

    /// The same as `read`.
    virtual int32_t readData(void* buffer, int32_t count) { return read(buffer, count); }

    /// Moves `count` bytes forward, or to the end and throws CEndOfStreamError. A disk stream passes the end instead.
    virtual void skipFully(int32_t count);

    /// Moves up to `count` bytes forward, no further than the end, and returns the distance.
    virtual int32_t skip(int32_t count) = 0;

    /// The same as `skip`.
    virtual int32_t skipData(int32_t count) { return skip(count); }

    /// Whether the position has reached the size.
    virtual bool isAtEnd() const = 0;
};

}  // namespace kova
