#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// Replaces `operator new` for the whole program, so only one of its source files may include this.
namespace kova::test {

/// The number of blocks from `operator new` that have not been deleted.
inline constinit std::atomic<int> liveBlocks = 0;

/// While one of these lives, `operator new` grants `granted` more blocks and then throws.
class ExhaustedHeap {
public:
    explicit ExhaustedHeap(int granted = 0) { remaining_ = granted; }
    ExhaustedHeap(const ExhaustedHeap&) = delete;
    ExhaustedHeap& operator=(const ExhaustedHeap&) = delete;
    ~ExhaustedHeap() { remaining_ = unlimited; }

    static bool grantsBlock() {
        if (remaining_ == 0) return false;
        if (remaining_ != unlimited) --remaining_;
        return true;
    }

private:
    static constexpr int unlimited = -1;
    static inline constinit int remaining_ = unlimited;
};

}  // namespace kova::test

[[gnu::noinline]] void* operator new(std::size_t size) {
    void* const block = kova::test::ExhaustedHeap::grantsBlock() ? std::malloc(size ? size : 1) : nullptr;
    if (!block) throw std::bad_alloc();
    ++kova::test::liveBlocks;
    return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept {
    if (block) --kova::test::liveBlocks;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
