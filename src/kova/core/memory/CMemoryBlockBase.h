#pragma once

#include <kova/core/memory/IMemoryBlock.h>
#include <kova/core/object/CObject.h>

namespace kova {

/// All of a memory block but its buffer, which a subclass owns and replaces in `setCapacity`.
class CMemoryBlockBase : public CObject, public virtual IMemoryBlock {
public:
    void write(IDataOutStream* stream) const override;

    /// Always true. If the stream ends too early, the block is left with the size that was announced.
    bool read(IDataInStream* stream) override;

    void reserve(int32_t capacity) override;
    int32_t getCapacity() const override { return capacity_; }
    void setSize(int32_t size) override;
    int32_t getSize() const override { return size_; }
    void fill(uint8_t value) override;
    const uint8_t* getData() const override { return data_; }
    uint8_t* getData() override { return data_; }
    void assign(const void* source, int32_t count) override;
    int32_t compareTo(const IMemoryBlock* other) const override;
    bool startsWith(const IMemoryBlock* prefix) const override;
    void remove(int32_t offset, int32_t count) override;
    void append(const void* source, int32_t count) override;

protected:
    uint8_t* data_ = nullptr;
    int32_t capacity_ = 0;
    int32_t size_ = 0;
};

}  // namespace kova
