#pragma once

#include <kova/text/uri/IURI.h>
#include <kova/win32/Api.h>

// Opening documents, touch input, and keeping the machine awake.
namespace kova::win32::detail {

void shellOpen(const String& pathOrAddress);

/// The program behind the "open" verb of a file; null if there is none.
P<IURI> findOpener(const String& path);

/// Windows' NID_ flags, and what they say of touch input.
uint32_t queryDigitizer();
bool isTouchReady(uint32_t digitizer);

EXECUTION_STATE toWindowsExecutionState(uint8_t flags);

}  // namespace kova::win32::detail
