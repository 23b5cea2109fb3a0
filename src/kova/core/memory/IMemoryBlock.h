#pragma once

#include <kova/core/memory/ISerializable.h>

#include <cstdint>

namespace kova {

/// A growable run of bytes, for one thread at a time. It is stored as its size, then its bytes.
///
/// A size that is negative or overflows, a range outside the block and a missing argument throw CInvalidArgError; a
/// failed allocation throws std::bad_alloc. Either leaves the block as it was.
class IMemoryBlock : public virtual ISerializable {
public:
    /// Makes room for `capacity` bytes, and cuts the size down to that. The bytes may move.
    virtual void setCapacity(int32_t capacity) = 0;

    /// As `setCapacity`, but only if the block has less room.
    virtual void reserve(int32_t capacity) = 0;

    virtual int32_t getCapacity() const = 0;

    /// Reserves `size` bytes and makes them the content. Those that are new to it are not cleared.
    virtual void setSize(int32_t size) = 0;

    virtual int32_t getSize() const = 0;

    /// Sets every byte of the content.
    virtual void fill(uint8_t value) = 0;

    /// The first byte, valid until the capacity is next set. Null while the capacity is 0.
    virtual const uint8_t* getData() const = 0;
    virtual uint8_t* getData() = 0;

    /// Replaces the content with `count` bytes, which may be the block's own.
    virtual void assign(const void* source, int32_t count) = 0;

    /// The difference of the sizes, so the shorter block sorts first. For equal sizes -1, 0 or 1, by unsigned bytes.
    virtual int32_t compareTo(const IMemoryBlock* other) const = 0;

    /// An empty `prefix` starts every block.
    virtual bool startsWith(const IMemoryBlock* prefix) const = 0;

    /// Takes out `count` bytes at `offset` and closes the gap.
    virtual void remove(int32_t offset, int32_t count) = 0;

    /// Adds `count` bytes, which may be the block's own, at the end.
    virtual void append(const void* source, int32_t count) = 0;

    /// Gives a block that shares its bytes a copy of its own. The framework's blocks never share theirs.
    virtual void makeWritable() = 0;
};

}  // namespace kova
