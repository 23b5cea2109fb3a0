#pragma once

#include <kova/storage/streams/IStreamBase.h>

namespace kova {

class IInStream;
class ISignal;

/// A sink for bytes.
class IOutStream : public virtual IStreamBase {
public:
    /// Writes the rest of `source` to this stream; the arguments are those of `IInStream::copyTo`. A source that gives
    /// nothing before its end is asked again every 100 milliseconds.
    virtual void copyFrom(IInStream* source, void* buffer, int32_t bufferSize, const ISignal* cancel = nullptr);
    void copyFrom(IInStream* source) { copyFrom(source, nullptr, DefaultCopyBufferSize); }

    /// Writes all `count` bytes, or throws.
    virtual void write(const void* buffer, int32_t count) = 0;

    /// The same as `write`, and returns `count`.
    virtual int32_t writeFully(const void* buffer, int32_t count) {
        write(buffer, count);
        return count;
    }

    /// Hands buffered bytes to the underlying resource.
    virtual void flush() = 0;
};

/// Marks a stream that hands its bytes on in another form.
class ICryptedOutStream : public virtual IOutStream {};

}  // namespace kova
