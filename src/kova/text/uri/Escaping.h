#pragma once

#include <kova/text/string/String.h>

#include <cstdint>

// Percent escapes. A text in which nothing changes is returned itself, so a null string stays null. Any other result
// has the text's encoding, or UTF-8 if that cannot hold it. All take time linear in the text.
namespace kova {

/// The byte of the "%XX" at a position; -1 if there is none.
int32_t readPercentByte(const String& text, StringPosition at);

/// The character that the escapes at a position stand for; -1 if there is no escape. Escapes whose bytes form one UTF-8
/// character stand for it, and any other for the character of its byte's value. `consumed` receives their length.
int32_t decodePercentEscape(const String& text, StringPosition at, int32_t* consumed = nullptr);

/// Decodes the escapes of all characters from `minimum` up, except "%00". What they give is not decoded again.
String percentDecode(const String& text, CodePoint minimum = 0);

/// Escapes every ASCII character but letters, digits, the marks -_.!~*'() and those of `allowed`.
String percentEncode(const String& text, const wchar_t* allowed);

/// Escapes every character above U+007F as `percentEncodeChar` does.
String percentEncodeNonASCII(const String& text);

/// The escapes of a character's UTF-8 bytes, in Latin-1; empty if it has none.
String percentEncodeChar(CodePoint c);

}  // namespace kova
