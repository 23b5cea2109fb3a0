#pragma once

#include <kova/text/string/String.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TiXmlDocument;
class TiXmlElement;

// The text of a settings file: its names, its values, and the whole of it. TinyXML holds all of them in UTF-8.
namespace kova::detail {

/// The most elements that may lie one inside the other, the root among them. TinyXML recurses for each.
inline constexpr int32_t maxXmlDepth = 512;

/// The XML name for a value or a sub-store; nothing if the parser would not read it back.
std::optional<std::string> escapeName(const String& name);
String unescapeName(const char* xmlName);

/// The text in UTF-8, without invalid bytes and lone surrogates.
std::string toValidUTF8(const String& text);

/// The document of a file's bytes, which end at the first zero. It may have no element. Throws CParseError,
/// also for bytes that are not UTF-8, unless the file declares them to be Latin-1.
std::unique_ptr<TiXmlDocument> parseXml(std::string_view bytes, const String& fileName);

/// The bytes of a file that holds `root` alone.
std::string printXml(const TiXmlElement& root);

}  // namespace kova::detail
