/*
 * Wraps single flags and numbers in counted objects. Each kind has an interface of its own, and
 * one template implements them all by keeping the value in a field. The interfaces are not derived
 * from each other, so a cast to one of them tells which kind of value an object holds; the
 * conversions rely on this.
 */
#pragma once

#include <kova/core/object/CObject.h>

#include <cstdint>

// Flags and numbers as objects, so that arrays and value lists can hold them. They take no lock.
namespace kova {

class IBool : public virtual IBase {
public:
    virtual void set(bool value) = 0;
    virtual bool get() const = 0;
};

class IInt : public virtual IBase {
public:
    virtual void set(int32_t value) = 0;
    virtual int32_t get() const = 0;
};

class IInt64 : public virtual IBase {
public:
    virtual void set(int64_t value) = 0;
    virtual int64_t get() const = 0;
};

class IFloat : public virtual IBase {
public:
    virtual void set(float value) = 0;
    virtual float get() const = 0;
};

class IDouble : public virtual IBase {
public:
    virtual void set(double value) = 0;
    virtual double get() const = 0;
};

namespace detail {

// `T` must be the exact type in the interface's `set` and `get`, or the overrides do not match.
template <class Interface, class T>
class TBoxedValue : public CObject, public virtual Interface {
public:
    explicit TBoxedValue(T value) : value_(value) {}

    void set(T value) override { value_ = value; }
    T get() const override { return value_; }

private:
    T value_;
};

}  // namespace detail

// TObject is put on top of the shared implementation, and its inherited constructors pass the
// first value down to it.
class CBool : public TObject<CBool, detail::TBoxedValue<IBool, bool>> {
public:
    using TObject::TObject;
};

class CInt : public TObject<CInt, detail::TBoxedValue<IInt, int32_t>> {
public:
    using TObject::TObject;
};

class CInt64 : public TObject<CInt64, detail::TBoxedValue<IInt64, int64_t>> {
public:
    using TObject::TObject;
};

class CFloat : public TObject<CFloat, detail::TBoxedValue<IFloat, float>> {
public:
    using TObject::TObject;
};

class CDouble : public TObject<CDouble, detail::TBoxedValue<IDouble, double>> {
public:
    using TObject::TObject;
};

}  // namespace kova
