#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryManager.h>
#include <kova/storage/streams/Base64.h>
#include <kova/storage/streams/Base64Streams.h>
#include <kova/storage/streams/StreamErrors.h>

namespace kova {

namespace {

constexpr int32_t blockSize = 0x100000;
constexpr int32_t chunkSize = 1024;

P<IMemoryManager> orOwnManager(IMemoryManager* manager) {
    if (manager) return manager;
    return CMemoryManager::newInstance();
}

P<CMemoryIOStream> createBuffer(IMemoryManager& manager) {
    const P<IMemoryBlock> block = manager.allocate(blockSize);
    block->setSize(0);
    return CMemoryIOStream::newInstance(block.get());
}

}  // namespace

CBase64OutStream::CBase64OutStream(IOutStream* target, IMemoryManager* memoryManager)
    : target_(requireNotNull(target, "target", "CBase64OutStream::CBase64OutStream")),
      memoryManager_(orOwnManager(memoryManager)),
      buffer_(createBuffer(*memoryManager_)) {}

CBase64OutStream::~CBase64OutStream() {
    try {
        if (!buffer_->isClosed()) CBase64OutStream::flush();
    } catch (...) {
        // There is nobody to tell.
    }
}

void CBase64OutStream::close() {
    if (!flushed_) flush();
    buffer_->close();
    target_->close();
}

void CBase64OutStream::write(const void* buffer, int32_t count) {
    buffer_->write(buffer, count);
    if (count > 0) flushed_ = false;
}

void CBase64OutStream::flush() {
    if (buffer_->isClosed()) throw CStreamClosedError();
    const P<IMemoryBlock> bytes = buffer_->getMemoryBlock();
    const std::string text = encodeBase64(bytes->getData(), bytes->getSize());
    target_->write(text.c_str(), static_cast<int32_t>(text.size() + 1));
    target_->flush();
    flushed_ = true;
}

CBase64InStream::CBase64InStream(IInStream* source, IMemoryManager* memoryManager)
    : source_(requireNotNull(source, "source", "CBase64InStream::CBase64InStream")),
      memoryManager_(orOwnManager(memoryManager)),
      buffer_(createBuffer(*memoryManager_)) {}

/// Calls `take(done)`, which takes from the buffer and tells how much, until `count` bytes are done or none is left.
template <class Take>
int32_t CBase64InStream::deliver(int32_t count, Take take) {
    int32_t done = 0;
    while (done < count && !isAtEnd()) {
        if (buffer_->isAtEnd()) fillBuffer();
        done += take(done);
    }
    position_ += done;
    return done;
}

int32_t CBase64InStream::read(void* buffer, int32_t count) {
    return deliver(count, [&](int32_t done) { return buffer_->read(static_cast<char*>(buffer) + done, count - done); });
}

int32_t CBase64InStream::skip(int32_t count) {
    return deliver(count, [&](int32_t done) { return buffer_->skip(count - done); });
}

bool CBase64InStream::isAtEnd() const { return source_->isAtEnd() && !text_ && buffer_->isAtEnd(); }

void CBase64InStream::fillBuffer() {
    if (!text_) text_ = createBuffer(*memoryManager_);
    text_->copyFrom(source_.get(), nullptr, chunkSize);

    const P<IMemoryBlock> text = text_->getMemoryBlock();
    const std::vector<uint8_t> bytes =
        decodeBase64({reinterpret_cast<const char*>(text->getData()), static_cast<size_t>(text->getSize())});
    buffer_->clear();
    buffer_->write(bytes.data(), static_cast<int32_t>(bytes.size()));
    buffer_->seekFromStart(0);
    text_ = nullptr;
}

}  // namespace kova
