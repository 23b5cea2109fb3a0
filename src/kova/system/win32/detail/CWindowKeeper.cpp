#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/system/win32/detail/CWindowKeeper.h>
#include <kova/win32/UniqueHandle.h>
#include <kova/win32/WideText.h>

namespace kova::win32::detail {

namespace {

/// The result is ignored: from the second call on, the class exists already.
void registerClass(const wchar_t* name) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW);
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
}

void attach(HWND handle, WNDPROC procedure, void* object) {
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

P<CWindowKeeper> createWindowKeeper() { return CWindowKeeper::newInstance(); }

}  // namespace

CWindowKeeper::~CWindowKeeper() {
    for (; !windows_.empty(); windows_.pop_back()) close(windows_.back().handle, windows_.back().object);
}

HWND CWindowKeeper::open(const String& className, HWND parent, WNDPROC procedure, void* object) {
    const WideText name(className);
    registerClass(name);
    WindowHandle window(
        CreateWindowExW(0, name, L"", WS_POPUP, 0, 0, 0, 0, parent, nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!window) return nullptr;

    const CMutexLocker locker(mutex_);
    // Closed windows leave the list here, because `close` must also work once the keeper is gone.
    std::erase_if(windows_, [](const Window& known) { return findObject(known.handle) != known.object; });
    windows_.push_back({window.get(), object});
    attach(window.get(), procedure, object);
    return window.release();
}

void* CWindowKeeper::findObject(HWND handle) {
    return reinterpret_cast<void*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

void CWindowKeeper::close(HWND handle, const void* object) {
    if (findObject(handle) != object) return;
    attach(handle, DefWindowProcW, nullptr);
    // Only its own thread can destroy a window. The default procedure does so there, on this message.
    if (GetWindowThreadProcessId(handle, nullptr) == GetCurrentThreadId()) {
        DestroyWindow(handle);
    } else {
        PostMessageW(handle, WM_CLOSE, 0, 0);
    }
}

const P<CWindowKeeper>& getWindowKeeper() { return getService<createWindowKeeper>(); }

}  // namespace kova::win32::detail
