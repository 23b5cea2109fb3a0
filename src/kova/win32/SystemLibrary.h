#pragma once

#include <kova/win32/Api.h>

#include <memory>

namespace kova::win32 {

/// One of Windows' own libraries, from the system folder and never from the current or the program's; null if it is
/// missing. It stays loaded.
HMODULE loadSystemLibrary(const wchar_t* name);

/// The function `name` of a library, or null if either is missing.
template <class Function>
Function* findFunction(HMODULE library, const char* name) {
    return library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}

/// A function that some releases of Windows lack: `findFunction<decltype(GetUserNameExW)>(L"secur32.dll", "...")`.
template <class Function>
Function* findFunction(const wchar_t* systemLibrary, const char* name) {
    return findFunction<Function>(loadSystemLibrary(systemLibrary), name);
}

/// Sets `function` to what `findFunction` finds, and tells whether it is there.
template <class Function>
bool bindFunction(Function*& function, HMODULE library, const char* name) {
    function = findFunction<Function>(library, name);
    return function != nullptr;
}

/// The owner of a handle whose closing function is found by name; a UniqueHandle must know it when it is compiled.
template <class Close>
using BoundHandle = std::unique_ptr<void, Close*>;

}  // namespace kova::win32
