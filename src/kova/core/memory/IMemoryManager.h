#pragma once

#include <kova/core/memory/IMemoryBlock.h>
#include <kova/core/object/P.h>

namespace kova {

/// A pool that keeps released memory blocks for later requests. Any thread may allocate and release.
class IMemoryManager : public virtual IBase {
public:
    /// A block of `size` undefined bytes, which may outlive the caller's reference to the manager.
    /// Throws CInvalidArgError for a size below 1.
    virtual P<IMemoryBlock> allocate(int32_t size) = 0;

    /// Frees the blocks that wait in the pool.
    virtual void purge() = 0;

    /// A measure of the blocks that wait in the pool: half the sum of their capacities.
    virtual uint32_t getCachedSize() const = 0;
};

}  // namespace kova
