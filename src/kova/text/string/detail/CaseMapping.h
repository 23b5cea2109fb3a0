#pragma once

#include <kova/text/string/CString.h>
#include <kova/text/unicode/UnicodeTables.h>

namespace kova::detail {

/// Each character through `mapping`; `string` itself if that changes none. A character stays as it is if the encoding
/// cannot hold what it maps to.
P<IString> mapCase(const CString& string, CaseMapping mapping);

}  // namespace kova::detail
