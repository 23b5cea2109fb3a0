/*
 * Written bytes go on the end of one string and reads take them off its front, so that string is
 * the whole state of both directions. Whatever removes bytes does so through `skip`.
 */
#pragma once

#include <kova/core/errors/CException.h>
#include <kova/storage/streams/DataStreams.h>
#include <kova/text/uri/IURI.h>

#include <string>

namespace kova::test {

/// A stream such as a program might bring: it reads back, from the front, what was written to it.
class CQueueStream : public CObject, public virtual IDataInStream, public virtual IDataOutStream {
public:
    explicit CQueueStream(std::string content = {}) : bytes(std::move(content)) {}

    uint64_t getPosition() const override { return 0; }
    uint64_t getSize() const override { return bytes.size(); }
    bool isClosed() const override { return false; }
    void close() override {}
    P<IURI> getURI() const override { return nullptr; }
    bool isAtEnd() const override { return bytes.empty(); }

    // `copy` leaves the string as it is, so `skip` then drops just the bytes that were copied and
    // gives their number.
    int32_t read(void* buffer, int32_t count) override { return skip(bytes.copy(static_cast<char*>(buffer), count)); }

    // `erase` stops at the end of the string: with 3 bytes left and a count of 5, the result is 3
    // - 0 = 3.
    int32_t skip(int32_t count) override {
        const size_t before = bytes.size();
        return before - bytes.erase(0, count).size();
    }

    // When it throws, the bytes that were there have already been taken.
    void readFully(void* buffer, int32_t count) override { requireAll(read(buffer, count), count); }
    void skipFully(int32_t count) override { requireAll(skip(count), count); }

    int32_t readInt32() override {
        int32_t value;
        readFully(&value, sizeof value);
        return value;
    }

    void write(const void* buffer, int32_t count) override { bytes.append(static_cast<const char*>(buffer), count); }
    void writeInt32(int32_t value) override { write(&value, sizeof value); }
    void flush() override {}

    /// What has been written and not yet read.
    std::string bytes;

private:
    static void requireAll(int32_t done, int32_t count) {
        if (done < count) throw CError("The queue ran dry.");
    }
};

}  // namespace kova::test
