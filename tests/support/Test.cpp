#include <kova/text/string/detail/UTF8Bytes.h>
#include <kova/win32/Api.h>

#include <support/Test.h>

#include <atomic>

namespace kova::test {

std::string utf8(const String& text) { return kova::detail::utf8BytesOf(text); }

std::string repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

int32_t referenceCount(const IBase* object) { return dynamic_cast<const CReferencable&>(*object).getReferenceCount(); }

std::wstring uniqueName(std::wstring_view prefix) {
    static std::atomic<int> calls = 0;
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    return std::wstring(prefix) + L"-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
           std::to_wstring(ticks.LowPart) + L"-" + std::to_wstring(++calls);
}

}  // namespace kova::test
