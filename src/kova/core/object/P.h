#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace kova {

namespace detail {
template <class D, class T>
concept ViewableAs = std::convertible_to<D*, T*>;
}

/// A counted reference to a `T`, or null. Handles to one object may be used by different threads; one handle may not be
/// written while another thread uses it.
template <class T>
class P {
public:
    constexpr P() = default;
    constexpr P(std::nullptr_t) {}

    /// Adds a reference of its own.
    P(T* object) : object_(object) {
        if (object_) object_->addRef();
    }

    /// Takes over a reference that the caller holds, such as the first one of a new object.
    static P adopt(T* object) {
        P result;
        result.object_ = object;
        return result;
    }

    P(const P& other) : P(other.object_) {}
    constexpr P(P&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

    template <detail::ViewableAs<T> D>
    P(const P<D>& other) : P(other.object_) {}

    template <detail::ViewableAs<T> D>
    constexpr P(P<D>&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

    /// Holds the new object before the old one is released.
    P& operator=(P other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    ~P() {
        if (object_) object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    /// Identity, not content.
    friend bool operator==(const P&, const P&) = default;

private:
    template <class>
    friend class P;

    T* object_ = nullptr;
};

/// A counted reference to a constant `T`.
template <class T>
using PC = P<const T>;

/// A reference that counts only when it is strong. The object of a weak one may be gone: whoever hands out a weak
/// reference takes it back in time.
template <class T>
class PFrail {
public:
    PFrail() = default;
    PFrail(T* object, bool strong = false) : object_(object), strong_(strong) {
        if (isCounted()) object_->addRef();
    }

    PFrail(const PFrail& other) : PFrail(other.object_, other.strong_) {}
    PFrail(PFrail&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), strong_(std::exchange(other.strong_, true)) {}

    PFrail& operator=(PFrail other) noexcept {
        std::swap(object_, other.object_);
        std::swap(strong_, other.strong_);
        return *this;
    }

    ~PFrail() {
        if (isCounted()) object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool isStrong() const { return strong_; }

    /// Identity, whatever the strength.
    friend bool operator==(const PFrail& a, const PFrail& b) { return a.object_ == b.object_; }

private:
    bool isCounted() const { return strong_ && object_; }

    T* object_ = nullptr;
    bool strong_ = true;
};

}  // namespace kova
