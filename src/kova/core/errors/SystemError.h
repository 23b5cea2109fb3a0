#pragma once

#include <kova/text/string/String.h>

#include <cstdint>

namespace kova {

/// Windows' text for an error code, without its final line break; empty when it has none.
String getSystemMessage(uint32_t code);

/// Throws CFileNotFoundError for a missing file or path, naming `subject` if that is a URI, and CError for every other
/// code. Each "%ERRORDESC%" in `text` becomes Windows' text for the code; a null `text` is that alone.
///
/// Read `GetLastError` into a variable first: building the other arguments may change it.
[[noreturn]] void throwSystemError(uint32_t code, const String& text = null, const IBase* subject = nullptr);

}  // namespace kova
