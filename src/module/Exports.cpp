#include <kova/win32/Api.h>

/// The body of both exports (corvexa.def): this module contributes no URI scheme.
extern "C" const void* corvexa_noScheme() { return nullptr; }

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*) { return TRUE; }
