#include <kova/win32/FillBuffer.h>
#include <kova/win32/SystemLibrary.h>
#include <kova/win32/WideText.h>

namespace kova::win32 {

HMODULE loadSystemLibrary(const wchar_t* name) {
    const String folder = fillText(GetSystemDirectoryW);
    if (folder->isNull()) return nullptr;
    // With this flag the libraries that it needs are looked for beside it first.
    return LoadLibraryExW(WideText(folder + L"\\" + name), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace kova::win32
