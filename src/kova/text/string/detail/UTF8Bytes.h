#pragma once

#include <kova/text/string/String.h>

#include <string>

namespace kova::detail {

/// A copy of the text's bytes in UTF-8, for code that takes a standard string.
inline std::string utf8BytesOf(const String& text) {
    const String converted = toUTF8(text);
    return {static_cast<const char*>(converted->getData()), static_cast<size_t>(converted->getByteLength())};
}

}  // namespace kova::detail
