#pragma once

#include <kova/core/memory/CMemoryBlockBase.h>

#include <memory>

namespace kova {

/// A memory block that never allocates more than it is asked for, so each step of growth copies it. Whoever appends
/// often reserves first.
class CMemoryBlock : public TObject<CMemoryBlock, CMemoryBlockBase> {
public:
    /// Copies `size` bytes from `source`; without one they are undefined.
    explicit CMemoryBlock(int32_t size = 0, const void* source = nullptr);

    /// Always moves to a new buffer, of exactly that capacity.
    void setCapacity(int32_t capacity) override;
    void makeWritable() override {}

private:
    std::unique_ptr<uint8_t[]> buffer_;
};

/// A new block of `size` undefined bytes.
P<CMemoryBlock> createMemoryBlock(int32_t size = 0);

}  // namespace kova
