#pragma once

#include <kova/core/object/IBase.h>
#include <kova/core/object/P.h>
#include <kova/text/string/IString.h>

#include <cstdint>

namespace kova {

/// Delivers constant objects one by one, to one thread at a time.
class IConstEnum : public virtual IBase {
public:
    /// Whether `next` would deliver an element.
    virtual bool hasNext() const = 0;

    /// The number of elements in all, those already delivered included; -1 if it is not known.
    virtual int32_t getCount() const = 0;

    /// The next element, which may be null. Throws CEndOfEnumError past the end.
    PC<IBase> next() { return nextConst(); }

    /// The body of `next`. It has a name of its own because `IEnum::next` differs in its result alone.
    virtual PC<IBase> nextConst() = 0;

    /// Starts again.
    virtual void reset() = 0;
};

/// Delivers objects that may be changed.
class IEnum : public virtual IConstEnum {
public:
    /// The next element, which may be null. Throws CEndOfEnumError past the end.
    virtual P<IBase> next() = 0;

    PC<IBase> nextConst() final { return next(); }
};

/// A new enumerator without elements.
P<IEnum> createEmptyEnum();

/// Takes the next element, and returns it if it is a string; else null. The element's `castHook` is not asked.
P<IString> nextAsString(IConstEnum* source);
P<IString> nextAsString(IEnum* source);

}  // namespace kova
