// Loads corvexa.dll as a plug-in host would, asks it what it contributes, and unloads it.
#include <cstdio>
#include <initializer_list>

#include <windows.h>

int main() {
    const HMODULE plugIn = LoadLibraryW(L"corvexa.dll");
    if (!plugIn) {
        std::fprintf(stderr, "corvexa.dll did not load (error %lu)\n", GetLastError());
        return 1;
    }
    for (const char* name : {"corvexa_getPrefix", "corvexa_getProtocol"}) {
        using Export = const void* (*)();
        const auto ask = reinterpret_cast<Export>(reinterpret_cast<void*>(GetProcAddress(plugIn, name)));
        if (!ask) {
            std::fprintf(stderr, "corvexa.dll does not export %s\n", name);
            return 1;
        }
        std::printf("%s: %s\n", name, ask() ? "contributed" : "none");
    }
    return FreeLibrary(plugIn) ? 0 : 1;
}
