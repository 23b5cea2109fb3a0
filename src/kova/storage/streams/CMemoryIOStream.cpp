#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/core/object/Casts.h>
#include <kova/storage/streams/CMemoryIOStream.h>
#include <kova/storage/streams/StreamErrors.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace kova {

namespace {

constexpr int32_t maxSize = std::numeric_limits<int32_t>::max();

/// Makes room for `size` bytes, and returns where `source` is then: it moves with the block if it lies inside.
const void* makeRoom(IMemoryBlock& block, int32_t size, const void* source) {
    if (block.getCapacity() > size) return source;
    const uintptr_t offset = reinterpret_cast<uintptr_t>(source) - reinterpret_cast<uintptr_t>(block.getData());
    block.reserve(std::max(size, 2 * std::min(block.getSize(), maxSize / 2)));
    return offset < static_cast<uintptr_t>(block.getSize()) ? block.getData() + offset : source;
}

}  // namespace

CMemoryIOStream::CMemoryIOStream(IMemoryBlock* block, const IURI* uri) : block_(block), uri_(cloneURI(uri)) {
    if (!block_) block_ = createMemoryBlock();
}

void CMemoryIOStream::clear() {
    const CMutexLocker locker(mutex_);
    block_->setSize(0);
    position_ = 0;
}

uint64_t CMemoryIOStream::getPosition() const {
    const CMutexLocker locker(mutex_);
    return position();
}

uint64_t CMemoryIOStream::getSize() const {
    const CMutexLocker locker(mutex_);
    return block_->getSize();
}

bool CMemoryIOStream::isClosed() const {
    const CMutexLocker locker(mutex_);
    return closed_;
}

void CMemoryIOStream::close() {
    const CMutexLocker locker(mutex_);
    closed_ = true;
}

int32_t CMemoryIOStream::read(void* buffer, int32_t count) {
    const CMutexLocker locker(mutex_);
    requireOpen();
    requireBytes(buffer, count, "IInStream::read");
    const int32_t start = position();
    count = CMemoryIOStream::skip(count);
    if (count > 0) std::memmove(buffer, block_->getData() + start, count);
    return count;
}

int32_t CMemoryIOStream::skip(int32_t count) {
    const CMutexLocker locker(mutex_);
    requireOpen();
    requireArg(count >= 0, "count", "IInStream::skip");
    count = std::min(count, block_->getSize() - position());
    position_ = position() + count;
    return count;
}

bool CMemoryIOStream::isAtEnd() const {
    const CMutexLocker locker(mutex_);
    return position() == block_->getSize();
}

void CMemoryIOStream::write(const void* buffer, int32_t count) {
    const CMutexLocker locker(mutex_);
    requireOpen();
    requireBytes(buffer, count, "IOutStream::write");
    const int32_t start = position();
    if (count > maxSize - start) throw COutOfmemoryException(null, uint64_t{0} + start + count);

    buffer = makeRoom(*block_, start + count, buffer);
    if (count > 0) std::memmove(block_->getData() + start, buffer, count);
    position_ = start + count;
    if (block_->getSize() < position_) block_->setSize(position_);
}

void CMemoryIOStream::flush() {
    const CMutexLocker locker(mutex_);
    requireOpen();
}

P<IStreamMarker> CMemoryIOStream::mark() const {
    const CMutexLocker locker(mutex_);
    requireOpen();
    return CMarker::newInstance(position());
}

void CMemoryIOStream::reset(const IStreamMarker* marker) {
    const CMutexLocker locker(mutex_);
    requireOpen();
    seekFromStart(checkedCast<IMarker>(requireNotNull(marker, "marker", "IResetableStream::reset"))->getPosition());
}

void CMemoryIOStream::seekFromStart(int64_t offset) {
    const CMutexLocker locker(mutex_);
    seek(0, offset);
}

void CMemoryIOStream::seekFromEnd(int64_t offset) {
    const CMutexLocker locker(mutex_);
    seek(block_->getSize(), offset);
}

void CMemoryIOStream::seekRelative(int64_t offset) {
    const CMutexLocker locker(mutex_);
    seek(position(), offset);
}

int32_t CMemoryIOStream::position() const { return std::min(position_, block_->getSize()); }

void CMemoryIOStream::requireOpen() const {
    if (closed_) throw CStreamClosedError();
}

void CMemoryIOStream::seek(int32_t origin, int64_t offset) {
    requireOpen();
    if (offset < -origin || offset > block_->getSize() - origin) throw CInvalidArgError();
    position_ = origin + static_cast<int32_t>(offset);
}

}  // namespace kova
