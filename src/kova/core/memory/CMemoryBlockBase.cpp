#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryBlockBase.h>
#include <kova/storage/streams/DataStreams.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace kova {

namespace {

// An empty block has no data, and the C functions take no null pointer even for 0 bytes.

void moveBytes(uint8_t* to, const uint8_t* from, int32_t count) {
    if (count > 0) std::memmove(to, from, count);
}

int32_t compareBytes(const uint8_t* a, const uint8_t* b, int32_t count) {
    return count > 0 ? std::clamp(std::memcmp(a, b, count), -1, 1) : 0;
}

}  // namespace

void CMemoryBlockBase::write(IDataOutStream* stream) const {
    requireNotNull(stream, "stream", "IMemoryBlock::write")->writeInt32(size_);
    stream->write(data_, size_);
}

bool CMemoryBlockBase::read(IDataInStream* stream) {
    setSize(requireNotNull(stream, "stream", "IMemoryBlock::read")->readInt32());
    stream->readFully(data_, size_);
    return true;
}

void CMemoryBlockBase::reserve(int32_t capacity) {
    requireArg(capacity >= 0, "capacity", "IMemoryBlock::reserve");
    if (capacity > capacity_) setCapacity(capacity);
}

void CMemoryBlockBase::setSize(int32_t size) {
    requireArg(size >= 0, "size", "IMemoryBlock::setSize");
    reserve(size);
    size_ = size;
}

void CMemoryBlockBase::fill(uint8_t value) {
    makeWritable();
    std::fill_n(data_, size_, value);
}

void CMemoryBlockBase::assign(const void* source, int32_t count) {
    requireBytes(source, count, "IMemoryBlock::assign");
    auto* bytes = static_cast<const uint8_t*>(source);
    // The block's own bytes fit its buffer, so this does not move them.
    setSize(count);
    moveBytes(data_, bytes, count);
}

int32_t CMemoryBlockBase::compareTo(const IMemoryBlock* other) const {
    const int32_t difference = size_ - requireNotNull(other, "other", "IMemoryBlock::compareTo")->getSize();
    return difference != 0 ? difference : compareBytes(data_, other->getData(), size_);
}

bool CMemoryBlockBase::startsWith(const IMemoryBlock* prefix) const {
    const int32_t count = requireNotNull(prefix, "prefix", "IMemoryBlock::startsWith")->getSize();
    return count <= size_ && compareBytes(data_, prefix->getData(), count) == 0;
}

void CMemoryBlockBase::remove(int32_t offset, int32_t count) {
    requireArg(offset >= 0 && offset <= size_, "offset", "IMemoryBlock::remove");
    requireArg(count >= 0 && count <= size_ - offset, "count", "IMemoryBlock::remove");
    makeWritable();
    moveBytes(data_ + offset, data_ + offset + count, size_ - offset - count);
    setSize(size_ - count);
}

void CMemoryBlockBase::append(const void* source, int32_t count) {
    requireBytes(source, count, "IMemoryBlock::append");
    auto* bytes = static_cast<const uint8_t*>(source);
    requireArg(count <= std::numeric_limits<int32_t>::max() - size_, "count", "IMemoryBlock::append");

    // Growing gives up the buffer, and with it a source that lies inside.
    std::vector<uint8_t> rescued;
    if (size_ + count > capacity_ && std::less_equal()(data_, bytes) && std::less()(bytes, data_ + capacity_)) {
        rescued.assign(bytes, bytes + count);
        bytes = rescued.data();
    }
    const int32_t end = size_;
    setSize(end + count);
    moveBytes(data_ + end, bytes, count);
}

}  // namespace kova
