#pragma once

#include <kova/storage/paths/IPathes.h>
#include <kova/text/uri/CURI.h>

#include <support/Test.h>

#include <string>
#include <vector>

namespace kova::test {

/// The URI of a UTF-8 text.
inline CURI parsed(std::string_view text) { return CURI(makeUTF8String(text)); }

/// The URI of a Windows path.
inline P<IURI> uriOf(std::wstring_view path) { return windowsPathToURI(makeWCharString(path)); }

/// The strings or URIs that an enumerator has left, in UTF-8.
inline std::vector<std::string> textsOf(const P<IConstEnum>& source) {
    std::vector<std::string> texts;
    while (source->hasNext()) {
        const PC<IBase> element = source->next();
        const auto* text = dynamic_cast<const IString*>(element.get());
        texts.push_back(utf8(text ? String(text) : element->toString()));
    }
    return texts;
}

}  // namespace kova::test
