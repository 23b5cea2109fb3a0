#include <kova/win32/SystemLibrary.h>
#include <kova/win32/UniqueHandle.h>

#include <support/Test.h>

#include <vector>

using namespace kova;
using namespace kova::test;

namespace {

constexpr int loads = 4;

/// Wine does not answer GetProcessHandleCount.
int countHandles() {
    int count = 0;
    DWORD flags = 0;
    for (LONG handle = 4; handle < 4096; handle += 4) count += GetHandleInformation(LongToHandle(handle), &flags) != 0;
    return count;
}

int countFreeTlsIndexes() {
    std::vector<DWORD> indexes;
    for (DWORD index; (index = TlsAlloc()) != TLS_OUT_OF_INDEXES;) indexes.push_back(index);
    for (DWORD index : indexes) TlsFree(index);
    return static_cast<int>(indexes.size());
}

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

}  // namespace

TEST_CASE("an unloaded module has given back all that its services took") {
    // The compiler's runtime keeps a little for each load.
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
