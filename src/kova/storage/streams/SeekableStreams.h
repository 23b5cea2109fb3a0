#pragma once

#include <kova/storage/streams/ResetableStreams.h>

// Streams that can move to any position. All four interfaces have the contract of the first.
namespace kova {

class ISeekableStream : public virtual IResetableStream {
public:
    /// Each moves to `offset` bytes after the start, the end or the present position, so a place before the end has a
    /// negative offset. One before the start throws CError; each kind of stream says whether the end can be passed.
    virtual void seekFromStart(int64_t offset) = 0;
    virtual void seekFromEnd(int64_t offset) = 0;
    virtual void seekRelative(int64_t offset) = 0;
};

class ISeekableInStream : public virtual IResetableInStream {
public:
    virtual void seekFromStart(int64_t offset) = 0;
    virtual void seekFromEnd(int64_t offset) = 0;
    virtual void seekRelative(int64_t offset) = 0;
};

class ISeekableOutStream : public virtual IResetableOutStream {
public:
    virtual void seekFromStart(int64_t offset) = 0;
    virtual void seekFromEnd(int64_t offset) = 0;
    virtual void seekRelative(int64_t offset) = 0;
};

class ISeekableIOStream : public virtual IResetableIOStream {
public:
    virtual void seekFromStart(int64_t offset) = 0;
    virtual void seekFromEnd(int64_t offset) = 0;
    virtual void seekRelative(int64_t offset) = 0;
};

}  // namespace kova
