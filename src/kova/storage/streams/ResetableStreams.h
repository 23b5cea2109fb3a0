#pragma once

#include <kova/storage/streams/IIOStream.h>
#include <kova/storage/streams/IOutStream.h>

// Streams that can return to a position they have marked. All four interfaces have the contract of the first.
namespace kova {

/// A position that a stream has marked.
class IStreamMarker : public virtual IBase {
public:
    /// The distance from the start, in bytes.
    virtual uint64_t getPosition() const = 0;
};

class IResetableStream : public virtual IStreamBase {
public:
    /// A new marker of the present position.
    virtual P<IStreamMarker> mark() const = 0;

    /// Moves to the marker's position. Throws CCastError for the marker of another kind of stream, and
    /// CInvalidArgError for null.
    virtual void reset(const IStreamMarker* marker) = 0;
};

class IResetableInStream : public virtual IInStream {
public:
    virtual P<IStreamMarker> mark() const = 0;
    virtual void reset(const IStreamMarker* marker) = 0;
};

class IResetableOutStream : public virtual IOutStream {
public:
    virtual P<IStreamMarker> mark() const = 0;
    virtual void reset(const IStreamMarker* marker) = 0;
};

class IResetableIOStream : public virtual IIOStream {
public:
    virtual P<IStreamMarker> mark() const = 0;
    virtual void reset(const IStreamMarker* marker) = 0;
};

}  // namespace kova
