#include <kova/system/win32/CMessageWindow.h>
#include <kova/win32/SystemLibrary.h>
#include <kova/win32/UniqueHandle.h>

#include <support/ProcessResources.h>
#include <support/Test.h>
#include <support/Threads.h>

#include <vector>

using namespace kova;
using namespace kova::test;

namespace {

constexpr int loads = 4;

/// Loads ServiceUser.cpp, calls one of its exports and unloads it. Returns the number of blocks that it left.
int loadAndCall(const char* name) {
    int blocksLeft = -1;
    win32::ModuleHandle module(LoadLibraryW(L"service_user.dll"));
    const auto call = win32::findFunction<void(int*)>(module.get(), name);
    REQUIRE(bool(call));
    call(&blocksLeft);
    module.reset();
    return blocksLeft;
}

struct Losses {
    int blocks = 0;
    int handles = 0;
    int tlsIndexes = 0;
};

Losses lossesOverLoads(const char* name) {
    // Windows' own libraries keep what they set up on their first use.
    loadAndCall(name);

    const int handles = countHandles();
    const int tlsIndexes = countFreeTlsIndexes();
    int blocks = 0;
    for (int load = 0; load < loads; ++load) blocks += loadAndCall(name);
    return {blocks, countHandles() - handles, tlsIndexes - countFreeTlsIndexes()};
}

constexpr auto windowClass = L"kova.win32.CMessageWindow.WindowClass";

std::vector<HWND> findOwnMessageWindows() {
    std::vector<HWND> windows;
    const auto add = [](HWND window, LPARAM context) WINAPI -> BOOL {
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (std::wstring_view(name) == windowClass) reinterpret_cast<std::vector<HWND>*>(context)->push_back(window);
        return TRUE;
    };
    EnumThreadWindows(GetCurrentThreadId(), add, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

}  // namespace

TEST_CASE("an unloaded module has given back all that its services took") {
    // The compiler's runtime keeps the lock of its frame tables for each load, and the system libraries that the module
    // loads and unloads with itself may keep a little, since this program does not use them.
    const Losses runtime = lossesOverLoads("useRuntime");
    const Losses services = lossesOverLoads("useServices");
    CHECK(services.blocks == 0);
    CHECK(services.handles == runtime.handles);
    CHECK(services.tlsIndexes == runtime.tlsIndexes);
}

TEST_CASE("what a module does not give back is noticed") {
    const Losses runtime = lossesOverLoads("useRuntime");
    const Losses leaks = lossesOverLoads("leakOneOfEach");
    CHECK(leaks.blocks == loads);
    CHECK(leaks.handles == runtime.handles + loads);
    CHECK(leaks.tlsIndexes == runtime.tlsIndexes + loads);
}

TEST_CASE("no window or window class is left pointing into an unloaded module") {
    int blocksLeft = 0;
    win32::ModuleHandle module(LoadLibraryW(L"service_user.dll"));
    win32::findFunction<void(int*)>(module.get(), "openWindows")(&blocksLeft);
    const std::vector<HWND> windows = findOwnMessageWindows();
    CHECK(windows.size() == 3);

    SUBCASE("unloaded by the windows' thread") { module.reset(); }
    SUBCASE("unloaded by another thread") {
        Thread([&] { module.reset(); }).join();
    }
    REQUIRE_FALSE(GetModuleHandleW(L"service_user.dll"));

    // Each of these would call into the module.
    for (const HWND window : windows) SendMessageW(window, WM_NULL, 0, 0);
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    CHECK(findOwnMessageWindows().empty());
    CHECK_NOTHROW(win32::CMessageWindow::create());
}
