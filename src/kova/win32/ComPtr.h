#pragma once

#include <kova/win32/UniqueHandle.h>

#include <objbase.h>

namespace kova::win32 {

namespace detail {
inline void releaseInterface(IUnknown* object) { object->Release(); }
}  // namespace detail

/// The owner of one reference to a COM interface.
template <class I>
class ComPtr : public UniqueHandle<I*, detail::releaseInterface> {
public:
    using UniqueHandle<I*, detail::releaseInterface>::UniqueHandle;

    I* operator->() const { return this->get(); }

    /// For a call that takes an interface id and delivers a `void*`.
    void** putUntyped() { return reinterpret_cast<void**>(this->put()); }
};

/// The owner of memory from COM's allocator, which is the shell's too.
template <class T>
using TaskMemory = UniqueHandle<T*, CoTaskMemFree>;

}  // namespace kova::win32
