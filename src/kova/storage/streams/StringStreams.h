#pragma once

#include <kova/storage/streams/CMemoryIOStream.h>

// Texts as streams, for one thread at a time. They have no URI.
namespace kova {

/// Reads a copy of the bytes of a terminated text, without the terminator, as a CMemoryIOStream does.
class CStringInStream : public TObject<CStringInStream>, public virtual IInStream {
public:
    explicit CStringInStream(const char* text);

    uint64_t getPosition() const override { return inner_->getPosition(); }
    uint64_t getSize() const override { return inner_->getSize(); }
    bool isClosed() const override { return inner_->isClosed(); }
    void close() override { inner_->close(); }
    P<IURI> getURI() const override { return nullptr; }

    int32_t read(void* buffer, int32_t count) override { return inner_->read(buffer, count); }
    int32_t skip(int32_t count) override { return inner_->skip(count); }
    bool isAtEnd() const override { return inner_->isAtEnd(); }

private:
    P<CMemoryIOStream> inner_;
};

/// Collects bytes and gives them back as a string. It still accepts writes after `close`.
class CStringOutStream : public TObject<CStringOutStream>, public virtual IOutStream {
public:
    /// Starts with room for `initialSize` bytes; 0 is a default of about 64 KiB.
    explicit CStringOutStream(int32_t initialSize = 0);

    /// A copy of all that was written, zero bytes too, as a code-page string.
    String getString() const;

    uint64_t getPosition() const override { return inner_->getPosition(); }
    uint64_t getSize() const override { return inner_->getPosition(); }
    bool isClosed() const override { return closed_; }
    void close() override { closed_ = true; }
    P<IURI> getURI() const override { return nullptr; }

    void write(const void* buffer, int32_t count) override { inner_->write(buffer, count); }
    void flush() override { inner_->flush(); }

private:
    P<CMemoryIOStream> inner_;
    bool closed_ = false;
};

}  // namespace kova
