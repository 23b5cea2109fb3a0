#pragma once

#include <kova/win32/Api.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>

namespace kova::test {

/// A copy of some bytes that ends at a page which cannot be touched, so that going past them ends the test.
class GuardedBytes {
public:
    GuardedBytes(const void* bytes, size_t size) {
        const size_t usable = (size / page + 1) * page;
        region_ = static_cast<uint8_t*>(VirtualAlloc(nullptr, usable + page, MEM_RESERVE, PAGE_NOACCESS));
        if (!region_ || !VirtualAlloc(region_, usable, MEM_COMMIT, PAGE_READWRITE)) throw std::bad_alloc();
        data_ = region_ + usable - size;
        size_ = static_cast<int32_t>(size);
        if (size) std::memcpy(data_, bytes, size);
    }
    explicit GuardedBytes(std::string_view bytes) : GuardedBytes(bytes.data(), bytes.size()) {}
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    ~GuardedBytes() { VirtualFree(region_, 0, MEM_RELEASE); }

    uint8_t* data() const { return data_; }
    int32_t size() const { return size_; }

private:
    static constexpr size_t page = 4096;

    uint8_t* region_;
    uint8_t* data_;
    int32_t size_;
};

}  // namespace kova::test
