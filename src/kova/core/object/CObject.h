#pragma once

#include <kova/core/object/IBase.h>
#include <kova/core/object/P.h>

#include <atomic>
#include <cstdint>

namespace kova {

/// A reference count. It starts at 1, in a copy too, and the object deletes itself when it reaches 0.
/// An object on the stack or inside another keeps its first reference; no further one may outlive it.
class CReferencable {
public:
    CReferencable() = default;
    CReferencable(const CReferencable&) {}
    CReferencable& operator=(const CReferencable&) { return *this; }
    virtual ~CReferencable() = default;

    virtual void addRef() const { count_.fetch_add(1, std::memory_order_relaxed); }

    virtual void release() const {
        // The holder of the only reference has no one to race with, and most strings have only ever one.
        if (count_.load(std::memory_order_acquire) != 1 && !dropReference()) return;
        count_.store(dying, std::memory_order_relaxed);
        destroy();
    }

    /// Deletes the object, whatever its count.
    virtual void destroy() const;

    /// The count at this moment, for tests and diagnostics.
    int32_t getReferenceCount() const { return count_.load(std::memory_order_relaxed); }

protected:
    /// Lowers the count and tells whether that was the last reference. For classes that recycle their objects.
    bool dropReference() const { return count_.fetch_sub(1, std::memory_order_acq_rel) == 1; }

private:
    /// Far from 0, so that a reference taken and dropped by a destructor does not destroy the object again.
    static constexpr int32_t dying = -1'000'000;

    mutable std::atomic<int32_t> count_ = 1;
};

/// The base of every concrete class, usually by way of `TObject`.
class CObject : public CReferencable, public virtual IBase {
public:
    void addRef() const override { CReferencable::addRef(); }
    void release() const override { CReferencable::release(); }

    /// Allows every cast.
    bool castHook(const std::type_info& target, IBase** delegate, CastAlternativeNode** alternatives) const override;

    /// The name of the object's class: "class kova::CArray object".
    String toString() const override;
};

/// Stands between a concrete class `Self` and its `Base`, and gives it `newInstance`:
///
///     class CArray : public TObject<CArray>, public virtual IArray { ... };
template <class Self, class Base = CObject>
class TObject : public Base {
public:
    using Base::Base;

    /// A new object, made from the constructor's arguments, and its only reference.
    template <class... Arguments>
    static P<Self> newInstance(Arguments&&... arguments) {
        return P<Self>::adopt(new Self(std::forward<Arguments>(arguments)...));
    }
};

/// The readable name of a class: "class kova::CArray".
String getTypeName(const std::type_info& type);

}  // namespace kova
