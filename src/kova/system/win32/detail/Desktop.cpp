#include <kova/storage/paths/IPathes.h>
#include <kova/system/ISystem.h>
#include <kova/system/win32/detail/Desktop.h>
#include <kova/win32/Association.h>
#include <kova/win32/WideText.h>

#include <shellapi.h>

namespace kova::win32::detail {

namespace {

// SM_DIGITIZER and its NID_ flags, which are younger than the oldest Windows that this is built for.
constexpr int digitizerMetric = 94;
constexpr uint32_t integratedTouch = 0x01;
constexpr uint32_t multiInput = 0x40;
constexpr uint32_t ready = 0x80;

}  // namespace

void shellOpen(const String& pathOrAddress) {
    ShellExecuteW(nullptr, L"open", WideText(pathOrAddress), nullptr, nullptr, SW_SHOWNORMAL);
}

P<IURI> findOpener(const String& path) {
    const WideText file(path);
    const wchar_t* extension = PathFindExtensionW(file);
    const String type = *extension ? makeWCharString(extension) : path;
    const String program = queryAssociation(ASSOCF_INIT_DEFAULTTOSTAR, ASSOCSTR_EXECUTABLE, type, L"open");
    return program->isEmpty() ? nullptr : windowsPathToURI(program);
}

uint32_t queryDigitizer() { return GetSystemMetrics(digitizerMetric); }

bool isTouchReady(uint32_t digitizer) { return (digitizer & ready) && (digitizer & (multiInput | integratedTouch)); }

EXECUTION_STATE toWindowsExecutionState(uint8_t flags) {
    return (flags & ExecutionContinuous ? ES_CONTINUOUS : 0) |
           (flags & ExecutionDisplayRequired ? ES_DISPLAY_REQUIRED : 0) |
           (flags & ExecutionSystemRequired ? ES_SYSTEM_REQUIRED : 0);
}

}  // namespace kova::win32::detail
