#pragma once

#include <kova/core/memory/IMemoryBlock.h>
#include <kova/core/threading/CMutex.h>
#include <kova/storage/streams/detail/CFullStream.h>
#include <kova/text/uri/IURI.h>

namespace kova {

/// A stream over a memory block, which writing enlarges. Its position never passes the end: a seek that would, or one
/// before the start, throws CInvalidArgError. Threads may share the stream, but its lock does not guard the block
/// against its other holders.
///
/// Once it is closed, whatever reads, writes or moves throws CStreamClosedError. The data and the questions about it
/// stay.
class CMemoryIOStream : public TObject<CMemoryIOStream, detail::CFullStream> {
public:
    class IMarker : public virtual IStreamMarker {
    public:
        /// Does nothing; it sets this interface apart from other markers'.
        virtual void identifyMemoryMarker() const {}
    };

    class CMarker : public TObject<CMarker, detail::TStreamMarker<IMarker>> {
    public:
        using TObject::TObject;
    };

    /// Works on `block` itself, from its start; without one, on a new empty block.
    explicit CMemoryIOStream(IMemoryBlock* block = nullptr, const IURI* uri = nullptr);

    P<IMemoryBlock> getMemoryBlock() const { return block_; }

    /// Empties the block, which keeps its capacity, and moves to the start.
    void clear();

    uint64_t getPosition() const override;
    uint64_t getSize() const override;
    bool isClosed() const override;
    void close() override;
    P<IURI> getURI() const override { return uri_; }

    int32_t read(void* buffer, int32_t count) override;
    int32_t skip(int32_t count) override;
    bool isAtEnd() const override;

    /// Throws COutOfmemoryException if the data would reach 2 GiB.
    void write(const void* buffer, int32_t count) override;
    void flush() override;

    P<IStreamMarker> mark() const override;
    void reset(const IStreamMarker* marker) override;
    void seekFromStart(int64_t offset) override;
    void seekFromEnd(int64_t offset) override;
    void seekRelative(int64_t offset) override;

private:
    /// Another holder may have cut the block short.
    int32_t position() const;
    void requireOpen() const;
    void seek(int32_t origin, int64_t offset);

    CMutex mutex_;
    P<IMemoryBlock> block_;
    P<IURI> uri_;
    int32_t position_ = 0;
    bool closed_ = false;
};

}  // namespace kova
