#pragma once

#include <kova/text/string/String.h>

#include <initializer_list>

// Putting together texts whose pieces come from a caller. `+` and `replace` keep the encoding of the string that they
// are called on, and so turn characters into '?' when that is Latin-1. These lose none.
namespace kova {

/// The pieces, one after the other.
String concat(std::initializer_list<String> pieces);

/// `text` with every `placeholder`, such as "%FILE%", replaced by `value`.
String fillIn(const String& text, const char* placeholder, const String& value);

}  // namespace kova
