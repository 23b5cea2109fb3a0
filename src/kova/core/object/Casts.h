#pragma once

#include <kova/core/object/IBase.h>

namespace kova {

namespace detail {
[[noreturn]] void throwCastError(const IBase* object, const std::type_info& target);
}

/// The object as a `T`, as its `castHook` directs; null when it offers none, or is null itself. Adds no reference.
template <class T>
T* dynamicCast(IBase* object, bool followDelegate = true) {
    IBase* delegate = nullptr;
    CastAlternativeNode* alternatives = nullptr;
    if (!object || !object->castHook(typeid(T), &delegate, &alternatives)) return nullptr;
    if (delegate && followDelegate) return dynamicCast<T>(delegate);

    T* result = dynamic_cast<T*>(object);
    for (auto* node = alternatives; node && !result; node = node->next) result = dynamicCast<T>(node->object, false);
    return result;
}

template <class T>
const T* dynamicCast(const IBase* object, bool followDelegate = true) {
    return dynamicCast<T>(const_cast<IBase*>(object), followDelegate);
}

/// As `dynamicCast`, but throws CCastError for an object that offers no `T`. Null still gives null.
template <class T>
T* checkedCast(IBase* object) {
    T* result = dynamicCast<T>(object);
    if (object && !result) detail::throwCastError(object, typeid(T));
    return result;
}

template <class T>
const T* checkedCast(const IBase* object) {
    return checkedCast<T>(const_cast<IBase*>(object));
}

}  // namespace kova
