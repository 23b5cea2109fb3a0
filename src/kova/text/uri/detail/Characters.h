#pragma once

#include <kova/text/string/String.h>

#include <string>
#include <string_view>

// The ways between strings and plain characters, none of which loses one: a URI that did would name something else.
namespace kova::detail {

std::u32string toCharacters(const String& text);

/// The characters as a string in the encoding of `model`, or else in one that holds them all.
String fromCharacters(std::u32string_view characters, const String& model);

/// The text itself, unless it is UTF-16 with unpaired surrogates, as a file's name may be. String operations pass over
/// those, so such a text is given in UTF-8, where they are characters.
String keepUnpairedSurrogates(const String& text);

}  // namespace kova::detail
