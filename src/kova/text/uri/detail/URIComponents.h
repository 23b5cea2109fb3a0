#pragma once

#include <kova/text/uri/IURI.h>

#include <cstdint>

namespace kova::detail {

/// A component that can hold escapes, in both its forms.
struct EscapedText {
    String raw;
    String decoded;

    bool isPresent() const { return !decoded->isNull(); }
};

/// All that a URI consists of.
struct URIComponents {
    String scheme;
    EscapedText schemeSpecificPart, authority, userInfo;
    String host, portText;
    int32_t port = -1;
    EscapedText path, name, fileName, extension, directory, query, fragment;
    bool relative = true;
    bool hierarchical = true;
};

/// The raw forms from which all the others follow. Parsing, composing and resolving each arrive at these.
struct RawComponents {
    String scheme, schemeSpecificPart, authority, userInfo, host, portText;
    int32_t port = -1;
    String path, query, fragment;
    bool hierarchical = true;
};

/// Splits the path, and gives every component its decoded form.
URIComponents decodeComponents(RawComponents&& raw);

/// What the getters of any URI answer.
URIComponents componentsOf(const IURI& uri);

}  // namespace kova::detail
