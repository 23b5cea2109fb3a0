#pragma once

#include <kova/storage/streams/IInStream.h>

namespace kova {

/// A stream that reads and writes at one position. Its own operations are those of IOutStream, as which the
/// framework's streams of this kind can also be cast.
class IIOStream : public virtual IInStream {
public:
    virtual void write(const void* buffer, int32_t count) = 0;
    virtual int32_t writeFully(const void* buffer, int32_t count) = 0;
    virtual void flush() = 0;
};

}  // namespace kova
