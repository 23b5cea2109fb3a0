// A host that loads its plug-ins on demand and frees idle ones may do so for as long as it runs.
#include <kova/win32/SystemLibrary.h>
#include <kova/win32/UniqueHandle.h>

#include <support/ProcessResources.h>
#include <support/Test.h>
#include <support/Threads.h>

using namespace kova;
using namespace kova::test;

namespace {

/// Each load and unload of 32-bit code leaves the lock of the unwinder's frame tables, which the runtime never closes.
constexpr int unwinderLocks = sizeof(void*) == 4 ? 1 : 0;

using Export = void(int*);

/// Loads ServiceUser.cpp, has it throw, catch and ask for a service, and unloads it.
void useServiceUser() {
    int blocksLeft = -1;
    win32::ModuleHandle module(LoadLibraryW(L"service_user.dll"));
    REQUIRE(module);
    win32::findFunction<Export>(module.get(), "useOneService")(&blocksLeft);
    module.reset();
    REQUIRE(blocksLeft == 0);
}

void usePlugIn() {
    win32::ModuleHandle module(LoadLibraryW(L"corvexa.dll"));
    REQUIRE(module);
    REQUIRE(win32::findFunction<const void*()>(module.get(), "corvexa_getPrefix")() == nullptr);
}

/// A host keeps the system libraries that it uses itself, so what their unloading leaves is not the module's.
void keepPlugInsLibrariesLoaded() {
    for (const wchar_t* name : {L"advapi32.dll", L"comctl32.dll", L"gdi32.dll", L"iphlpapi.dll", L"ole32.dll",
                                L"shell32.dll", L"shlwapi.dll", L"user32.dll", L"version.dll", L"winmm.dll"}) {
        REQUIRE(win32::loadSystemLibrary(name));
    }
}

struct Held {
    int freeTlsIndexes = countFreeTlsIndexes();
    int handles = countHandles();
    int heapBlocks = countHeapBlocks();
};

}  // namespace

TEST_CASE("loading and unloading the plug-in again and again uses up nothing") {
    // Windows XP has 1,088 TLS indexes.
    constexpr int cycles = 1200;
    keepPlugInsLibrariesLoaded();
    usePlugIn();
    useServiceUser();
    const Held before;
    for (int cycle = 0; cycle < cycles; ++cycle) {
        usePlugIn();
        useServiceUser();
    }
    const Held after;
    CHECK(after.freeTlsIndexes == before.freeTlsIndexes);
    CHECK(after.handles - before.handles <= 2 * cycles * unwinderLocks);
    // Fewer than one block for each cycle: Windows' own libraries may keep some now and then.
    CHECK(after.heapBlocks - before.heapBlocks < cycles);
}

TEST_CASE("a thread that throws inside the module keeps nothing once it ends") {
    constexpr int threads = 50;
    keepPlugInsLibrariesLoaded();
    win32::ModuleHandle module(LoadLibraryW(L"service_user.dll"));
    const auto useRuntime = win32::findFunction<Export>(module.get(), "useRuntime");
    int blocksLeft = 0;
    const auto throwOnThread = [&] { Thread([&] { useRuntime(&blocksLeft); }).join(); };
    throwOnThread();
    const int blocks = countHeapBlocks();
    for (int thread = 0; thread < threads; ++thread) throwOnThread();
    CHECK(countHeapBlocks() - blocks < threads);
}

TEST_CASE("unloading the module frees what the threads that still run took inside it") {
    constexpr int loads = 50;
    keepPlugInsLibrariesLoaded();
    const auto loadWhileAThreadThrows = [] {
        win32::ModuleHandle module(LoadLibraryW(L"service_user.dll"));
        const auto useRuntime = win32::findFunction<Export>(module.get(), "useRuntime");
        int blocksLeft = 0;
        Event thrown, unloaded;
        Thread thread([&] {
            useRuntime(&blocksLeft);
            thrown.set();
            unloaded.wait();
        });
        REQUIRE(thrown.wait());
        module.reset();
        unloaded.set();
        thread.join();
    };
    loadWhileAThreadThrows();
    const Held before;
    for (int load = 0; load < loads; ++load) loadWhileAThreadThrows();
    const Held after;
    CHECK(after.freeTlsIndexes == before.freeTlsIndexes);
    CHECK(after.handles - before.handles <= loads * unwinderLocks);
    CHECK(after.heapBlocks - before.heapBlocks < loads);
}
