#pragma once

#include <kova/storage/streams/IInStream.h>
#include <kova/storage/streams/IOutStream.h>

// The streams through which an ISerializable is stored. A program brings its own pair, and with it the byte order.
namespace kova {

class IDataInStream : public virtual IInStream {
public:
    /// Reads a number that `IDataOutStream::writeInt32` wrote, or throws.
    virtual int32_t readInt32() = 0;
};

class IDataOutStream : public virtual IOutStream {
public:
    /// Writes the number, or throws.
    virtual void writeInt32(int32_t value) = 0;
};

}  // namespace kova
