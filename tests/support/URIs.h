#pragma once

#include <kova/text/uri/CURI.h>

#include <support/Test.h>

#include <string>
#include <vector>

namespace kova::test {

/// The URI of a UTF-8 text.
inline CURI parsed(std::string_view text) { return CURI(makeUTF8String(text)); }

/// The texts that an enumerator has left, in UTF-8.
inline std::vector<std::string> textsOf(const P<IConstEnum>& source) {
    std::vector<std::string> texts;
    while (source->hasNext()) texts.push_back(utf8(nextAsString(source.get())));
    return texts;
}

}  // namespace kova::test
