#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/threading/ISignal.h>
#include <kova/core/threading/IThread.h>
#include <kova/storage/streams/CopyLoops.h>

#include <memory>

namespace kova {

namespace {

constexpr uint32_t retryDelayMs = 100;

/// Calls `deliver(bytes, count)` with each chunk of the rest of `source`, empty ones too.
template <class Deliver>
void forEachChunk(IInStream& source, void* buffer, int32_t bufferSize, const ISignal* cancel, Deliver deliver) {
    std::unique_ptr<uint8_t[]> ownBuffer;
    if (!buffer) {
        ownBuffer = std::make_unique_for_overwrite<uint8_t[]>(bufferSize);
        buffer = ownBuffer.get();
    }
    while (!source.isAtEnd() && !(cancel && cancel->isSet())) deliver(buffer, source.read(buffer, bufferSize));
}

}  // namespace

void IInStream::copyTo(IOutStream* target, void* buffer, int32_t bufferSize, const ISignal* cancel) {
    requireNotNull(target, "target", "IInStream::copyTo");
    requireArg(bufferSize > 0, "bufferSize", "IInStream::copyTo");
    forEachChunk(*this, buffer, bufferSize, cancel,
                 [target](const void* bytes, int32_t count) { target->write(bytes, count); });
}

void IOutStream::copyFrom(IInStream* source, void* buffer, int32_t bufferSize, const ISignal* cancel) {
    requireNotNull(source, "source", "IOutStream::copyFrom");
    requireArg(bufferSize > 0, "bufferSize", "IOutStream::copyFrom");
    forEachChunk(*source, buffer, bufferSize, cancel, [this](const void* bytes, int32_t count) {
        if (count > 0) {
            write(bytes, count);
        } else {
            getThreadManager()->sleep(retryDelayMs);
        }
    });
}

bool copyStream(IInStream* source, IOutStream* target, IFileCopyListener* listener, int32_t bufferSize) {
    requireNotNull(source, "source", "copyStream");
    requireNotNull(target, "target", "copyStream");
    if (bufferSize < 1) bufferSize = DefaultCopyBufferSize;
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(bufferSize);
    const uint64_t total = source->getSize();
    while (!source->isAtEnd()) {
        const int32_t count = source->read(buffer.get(), bufferSize);
        if (listener && !listener->onCopyProgress(source->getPosition(), total)) return false;
        if (count > 0) target->write(buffer.get(), count);
    }
    return true;
}

}  // namespace kova
