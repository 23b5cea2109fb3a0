#pragma once

#include <kova/core/memory/IMemoryManager.h>
#include <kova/storage/streams/CMemoryIOStream.h>

// Streams that carry bytes as the text of `encodeBase64`, for one thread at a time. Each holds all its data in memory,
// in blocks from `memoryManager` or else from a manager of its own, and answers `isClosed` and `getURI` as the stream
// beneath it does.
namespace kova {

/// Collects bytes, and writes their text to the target when it is flushed. Position and size are the target's.
class CBase64OutStream : public TObject<CBase64OutStream>, public virtual ICryptedOutStream {
public:
    explicit CBase64OutStream(IOutStream* target, IMemoryManager* memoryManager = nullptr);
    CBase64OutStream(const CBase64OutStream&) = delete;
    CBase64OutStream& operator=(const CBase64OutStream&) = delete;

    /// Flushes, unless the stream was closed. A failure goes unreported: only `close` can tell of one.
    ~CBase64OutStream() override;

    uint64_t getPosition() const override { return target_->getPosition(); }
    uint64_t getSize() const override { return target_->getSize(); }
    bool isClosed() const override { return target_->isClosed(); }

    /// Flushes, unless nothing was written since the last flush, and closes the target. From then on `write` and
    /// `flush` throw CStreamClosedError.
    void close() override;
    P<IURI> getURI() const override { return target_->getURI(); }

    void write(const void* buffer, int32_t count) override;

    /// Writes the text of all the bytes since the start, again at every flush, and a zero byte. Flushes the target.
    void flush() override;

private:
    P<IOutStream> target_;
    P<IMemoryManager> memoryManager_;
    P<CMemoryIOStream> buffer_;
    bool flushed_ = false;
};

/// Reads all of its source when the first byte is asked for, and delivers what `decodeBase64` makes of that. A count
/// below 1 gives 0. Only `close` closes the source.
class CBase64InStream : public TObject<CBase64InStream>, public virtual IInStream {
public:
    explicit CBase64InStream(IInStream* source, IMemoryManager* memoryManager = nullptr);

    uint64_t getPosition() const override { return position_; }

    /// The size is not known, so all 64 bits are set.
    uint64_t getSize() const override { return ~uint64_t{0}; }
    bool isClosed() const override { return source_->isClosed(); }
    void close() override { source_->close(); }
    P<IURI> getURI() const override { return source_->getURI(); }

    int32_t read(void* buffer, int32_t count) override;
    int32_t skip(int32_t count) override;
    bool isAtEnd() const override;

private:
    template <class Take>
    int32_t deliver(int32_t count, Take take);
    void fillBuffer();

    P<IInStream> source_;
    P<IMemoryManager> memoryManager_;
    P<CMemoryIOStream> buffer_;
    P<CMemoryIOStream> text_;  ///< What has been read and not yet decoded; it waits here after a failure.
    uint64_t position_ = 0;
};

}  // namespace kova
