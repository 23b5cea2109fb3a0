#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace kova {

/// Static storage for a start-up object. It has no constructor or destructor to run, so the moments at which the object
/// comes and goes are those of `emplace` and `reset`, not ones that the linker picks.
template <class T>
class StaticSlot {
public:
    template <class... Arguments>
    void emplace(Arguments&&... arguments) {
        object_ = new (storage_) T(std::forward<Arguments>(arguments)...);
    }

    void reset() {
        if (object_) std::destroy_at(std::exchange(object_, nullptr));
    }

    explicit operator bool() const { return object_ != nullptr; }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }

private:
    alignas(T) std::byte storage_[sizeof(T)] = {};
    T* object_ = nullptr;
};

}  // namespace kova
