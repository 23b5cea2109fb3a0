#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryBlock.h>

#include <algorithm>

namespace kova {

CMemoryBlock::CMemoryBlock(int32_t size, const void* source) {
    if (source) {
        assign(source, size);
    } else {
        setSize(size);
    }
}

void CMemoryBlock::setCapacity(int32_t capacity) {
    requireArg(capacity >= 0, "capacity", "IMemoryBlock::setCapacity");
    auto buffer = capacity > 0 ? std::make_unique_for_overwrite<uint8_t[]>(capacity) : nullptr;
    size_ = std::min(size_, capacity);
    std::copy_n(data_, size_, buffer.get());
    buffer_ = std::move(buffer);
    data_ = buffer_.get();
    capacity_ = capacity;
}

P<CMemoryBlock> createMemoryBlock(int32_t size) { return CMemoryBlock::newInstance(size); }

}  // namespace kova
