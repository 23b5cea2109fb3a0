#pragma once

#include <cstdint>

namespace kova::win32::detail {

/// The text of a stock icon's URI, as a literal.
const wchar_t* stockIconText(int32_t index, bool isVistaOrLater);

}  // namespace kova::win32::detail
