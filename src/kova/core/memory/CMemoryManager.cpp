#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/core/memory/CMemoryManager.h>
#include <kova/core/object/Casts.h>

#include <algorithm>
#include <bit>

namespace kova {

namespace {

int32_t sizeClassOf(int32_t size) { return std::bit_width(static_cast<uint32_t>(size)) - 1; }

int32_t capacityOf(int32_t sizeClass) { return 2 << sizeClass; }

/// What one block adds to the cached size.
uint32_t weightOf(int32_t sizeClass) { return 1u << sizeClass; }

}  // namespace

CMemoryManager::CMemoryManager(int32_t classCount) {
    requireArg(classCount >= 0, "classCount", "CMemoryManager::CMemoryManager");
    classes_.resize(std::min(classCount, maxClassCount));
}

CMemoryManager::~CMemoryManager() { CMemoryManager::purge(); }

P<IMemoryBlock> CMemoryManager::allocate(int32_t size) {
    requireArg(size > 0, "size", "IMemoryManager::allocate");
    const int32_t sizeClass = sizeClassOf(size);
    if (sizeClass >= std::ssize(classes_)) return createMemoryBlock(size);

    CCachedMemoryBlock* block = takeCached(sizeClass);
    if (!block) return CCachedMemoryBlock::newInstance(this, size, sizeClass);
    block->manager_ = this;
    block->setSize(size);
    return block;
}

void CMemoryManager::purge() {
    for (int32_t sizeClass = 0; sizeClass < std::ssize(classes_); ++sizeClass) {
        const CMutexLocker locker(classes_[sizeClass].mutex);
        while (const CCachedMemoryBlock* block = takeCached(sizeClass)) block->destroy();
    }
}

CCachedMemoryBlock* CMemoryManager::takeCached(int32_t sizeClass) {
    SizeClass& pool = classes_[sizeClass];
    const CMutexLocker locker(pool.mutex);
    CCachedMemoryBlock* block = pool.freeHead;
    if (block) {
        pool.freeHead = std::exchange(block->next_, nullptr);
        cached_ -= weightOf(sizeClass);
    }
    return block;
}

void CMemoryManager::cache(CCachedMemoryBlock* block) {
    SizeClass& pool = classes_[block->sizeClass_];
    const CMutexLocker locker(pool.mutex);
    block->next_ = std::exchange(pool.freeHead, block);
    cached_ += weightOf(block->sizeClass_);
}

CCachedMemoryBlock::CCachedMemoryBlock(CMemoryManager* manager, int32_t size, int32_t sizeClass) {
    constexpr const char* method = "CCachedMemoryBlock::CCachedMemoryBlock";
    manager_ = requireNotNull(manager, "manager", method);
    requireArg(sizeClass >= 0 && sizeClass < std::ssize(manager->classes_), "sizeClass", method);
    requireArg(size >= 0 && size <= capacityOf(sizeClass), "size", method);
    setBuffer(std::make_unique_for_overwrite<uint8_t[]>(capacityOf(sizeClass)), sizeClass);
    size_ = size;
}

void CCachedMemoryBlock::release() const {
    if (!dropReference()) return;
    auto* block = const_cast<CCachedMemoryBlock*>(this);
    // If this is the manager's last reference, its end frees the block too.
    const P<CMemoryManager> manager = std::move(block->manager_);
    manager->cache(block);
}

void CCachedMemoryBlock::setCapacity(int32_t capacity) {
    requireArg(capacity >= 0, "capacity", "IMemoryBlock::setCapacity");
    if (capacity > capacity_) {
        // The pool would hand out a plain block, which cannot trade. Its bytes are not worth allocating just to be
        // refused, and in 32 bits they may not be there.
        if (sizeClassOf(capacity) >= std::ssize(manager_->classes_)) {
            detail::throwCastError(createMemoryBlock(0).get(), typeid(CCachedMemoryBlock));
        }
        const P<CCachedMemoryBlock> other = checkedCast<CCachedMemoryBlock>(manager_->allocate(capacity).get());
        std::copy_n(data_, size_, other->data_);
        auto oldBuffer = std::move(buffer_);
        const int32_t oldClass = sizeClass_;
        setBuffer(std::move(other->buffer_), other->sizeClass_);
        other->setBuffer(std::move(oldBuffer), oldClass);
    }
    size_ = std::min(size_, capacity);
}

void CCachedMemoryBlock::setBuffer(std::unique_ptr<uint8_t[]> buffer, int32_t sizeClass) {
    buffer_ = std::move(buffer);
    data_ = buffer_.get();
    capacity_ = capacityOf(sizeClass);
    sizeClass_ = sizeClass;
}

}  // namespace kova
