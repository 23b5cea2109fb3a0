#pragma once

#include <kova/core/object/IBase.h>
#include <kova/core/object/P.h>

#include <cstdint>

namespace kova {

/// A variable of which each thread has its own: a number and an object, at first 0 and null.
class IThreadLocalStorage : public virtual IBase {
public:
    virtual void setValue(uint32_t value) = 0;
    virtual uint32_t getValue() const = 0;

    /// Holds a reference until another object is set, the storage goes, or a thread of the thread manager finishes.
    /// The end of any other thread goes unnoticed.
    virtual void setObject(IBase* object) = 0;

    /// Adds no reference.
    virtual IBase* getObject() const = 0;
};

/// One of the few per-thread pointers that the system gives a process. It owns nothing, and is null at first.
class ISimpleThreadLocalStorage : public virtual IBase {
public:
    /// Throws CError when Windows cannot keep the value.
    virtual void setValue(void* value) = 0;
    virtual void* getValue() const = 0;
};

/// Makes per-thread pointers. Any thread may use it.
class ISimpleThreadLocalStorageFactory : public virtual IBase {
public:
    /// A new one on every call. Throws CError when the process has used them all.
    virtual P<ISimpleThreadLocalStorage> createSimpleThreadLocalStorage() = 0;
};

const P<ISimpleThreadLocalStorageFactory>& getSimpleThreadLocalStorageFactory();
P<ISimpleThreadLocalStorageFactory> createSimpleThreadLocalStorageFactory();

}  // namespace kova
