#pragma once

#include <kova/win32/Api.h>

#include <utility>

namespace kova::win32 {

/// The two ways in which Windows says "no handle".
struct NullHandle {
    static constexpr std::nullptr_t value() { return nullptr; }
};
struct InvalidHandle {
    static HANDLE value() { return INVALID_HANDLE_VALUE; }
};

/// The one owner of a Windows resource, which it gives back with `close`.
template <class Handle, auto close, class None = NullHandle>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}

    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }

    ~UniqueHandle() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != None::value(); }

    /// For a call that delivers its handle through a pointer.
    Handle* put() {
        reset();
        return &handle_;
    }

    /// Hands the resource over to the caller.
    [[nodiscard]] Handle release() { return std::exchange(handle_, None::value()); }

    void reset(Handle handle = None::value()) {
        if (*this) close(handle_);
        handle_ = handle;
    }

private:
    Handle handle_ = None::value();
};

using KernelHandle = UniqueHandle<HANDLE, CloseHandle>;
using FileHandle = UniqueHandle<HANDLE, CloseHandle, InvalidHandle>;
using FindHandle = UniqueHandle<HANDLE, FindClose, InvalidHandle>;
using ModuleHandle = UniqueHandle<HMODULE, FreeLibrary>;
using RegistryKey = UniqueHandle<HKEY, RegCloseKey>;
using ServiceHandle = UniqueHandle<SC_HANDLE, CloseServiceHandle>;
using WindowHandle = UniqueHandle<HWND, DestroyWindow>;
using IconHandle = UniqueHandle<HICON, DestroyIcon>;
using BitmapHandle = UniqueHandle<HBITMAP, DeleteObject>;

template <class T>
using LocalMemory = UniqueHandle<T*, LocalFree>;

}  // namespace kova::win32
