#pragma once

#include <kova/core/memory/CMemoryBlockBase.h>
#include <kova/core/memory/IMemoryManager.h>
#include <kova/core/threading/CMutex.h>

#include <atomic>
#include <memory>
#include <vector>

namespace kova {

class CCachedMemoryBlock;

/// Pools blocks by size class. Class c serves the sizes from 2^c up to, but not including, its capacity of 2^(c+1).
/// Each class has a lock of its own. A size beyond the last class gets a plain CMemoryBlock.
class CMemoryManager : public TObject<CMemoryManager>, public virtual IMemoryManager {
public:
    /// The capacity of a further class would overflow, so any beyond these are left out.
    static constexpr int32_t maxClassCount = 30;

    explicit CMemoryManager(int32_t classCount = maxClassCount);
    ~CMemoryManager() override;

    P<IMemoryBlock> allocate(int32_t size) override;
    void purge() override;
    uint32_t getCachedSize() const override { return cached_; }

private:
    friend class CCachedMemoryBlock;

    struct SizeClass {
        CMutex mutex;
        CCachedMemoryBlock* freeHead = nullptr;  ///< The list owns its blocks, whose counts are 0.
    };

    CCachedMemoryBlock* takeCached(int32_t sizeClass);
    void cache(CCachedMemoryBlock* block);

    std::atomic<uint32_t> cached_ = 0;
    std::vector<SizeClass> classes_;
};

/// A block of a CMemoryManager. Its last release returns it to the manager, which it keeps alive until then.
class CCachedMemoryBlock : public TObject<CCachedMemoryBlock, CMemoryBlockBase> {
public:
    /// `sizeClass` is one of the manager's, and has room for `size`.
    CCachedMemoryBlock(CMemoryManager* manager, int32_t size, int32_t sizeClass);

    void release() const override;

    /// Grows by trading its buffer for one from the pool, and never shrinks. Throws CCastError for a capacity beyond
    /// the manager's last class.
    void setCapacity(int32_t capacity) override;
    void makeWritable() override {}

private:
    friend class CMemoryManager;

    void setBuffer(std::unique_ptr<uint8_t[]> buffer, int32_t sizeClass);

    std::unique_ptr<uint8_t[]> buffer_;
    int32_t sizeClass_ = 0;
    P<CMemoryManager> manager_;           ///< Null while the block waits in the pool.
    CCachedMemoryBlock* next_ = nullptr;  ///< Null while it is in use.
};

}  // namespace kova
