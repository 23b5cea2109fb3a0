#include <kova/core/errors/CException.h>
#include <kova/storage/valuestores/detail/XmlText.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/format/Numbers.h>
#include <kova/text/string/Messages.h>
#include <kova/text/string/StringCursor.h>
#include <kova/text/string/detail/UTF8Bytes.h>

#include <algorithm>
#include <cstring>

#include <tinyxml.h>

namespace kova::detail {

namespace {

constexpr TiXmlEncoding encoding = TIXML_ENCODING_UTF8;
constexpr const char* byteOrderMark = "\xEF\xBB\xBF";
constexpr const char* leadEscape = "__L__";
constexpr const char* blankEscape = "__32__";

bool isDigit(CodePoint c) { return c >= '0' && c <= '9'; }

/// TinyXML takes whatever lies beyond printable ASCII for a letter.
bool isLetter(CodePoint c) {
    if (c >= 0x7F) return c <= MaxCodePoint && !isSurrogate(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool isXmlName(const String& name) {
    StringCursor cursor(name);
    CodePoint c;
    // TinyXML passes over these three as it does over a blank.
    if (!cursor.read(c) || !isLetter(c) || c == 0xFEFF || c == 0xFFFE || c == 0xFFFF) return false;
    while (cursor.read(c)) {
        if (!isLetter(c) && !isDigit(c) && c != '-' && c != '.' && c != ':') return false;
    }
    return true;
}

/// Measures the nesting of a text without recursion. It leaves all but the tags of elements to TinyXML's own parsers,
/// so that the two cannot disagree on what is a tag, however damaged the text.
class DepthGauge : private TiXmlDocument {
public:
    /// The first element that lies too deep; null if the parser would end or fail before one.
    const char* findTooDeep(const char* at) {
        while ((at = SkipWhiteSpace(at, encoding)) && *at) {
            if (*at != '<') {
                at = depth_ > 0 ? TiXmlText("").Parse(at, nullptr, encoding) : nullptr;
            } else if (at[1] == '/' && depth_ > 0) {
                at = closeElement(at);
            } else if (const std::unique_ptr<TiXmlNode> node(Identify(at, encoding)); !node->ToElement()) {
                at = node->Parse(at, nullptr, encoding);
            } else if (++depth_ > maxXmlDepth) {
                return at;
            } else {
                at = passStartTag(at);
            }
        }
        return nullptr;
    }

private:
    const char* passStartTag(const char* at) {
        std::string name;
        at = ReadName(SkipWhiteSpace(at + 1, encoding), &name, encoding);
        while ((at = SkipWhiteSpace(at, encoding))) {
            if (*at == '>') return at + 1;
            if (*at == '/') return closeElement(at);
            at = TiXmlAttribute().Parse(at, nullptr, encoding);
        }
        return nullptr;
    }

    const char* closeElement(const char* at) {
        --depth_;
        const char* end = std::strchr(at, '>');
        return end ? end + 1 : nullptr;
    }

    int32_t depth_ = 0;
};

bool holdsOnlyProlog(const TiXmlDocument& document) {
    const TiXmlNode* node = document.FirstChild();
    while (node && (node->ToDeclaration() || node->ToComment())) node = node->NextSibling();
    return !node;
}

bool declaresLatin1(const std::string& bytes) {
    TiXmlDeclaration declaration;
    declaration.Parse(bytes.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    const String name = makeLatin1String(declaration.Encoding());
    return name->equalsIgnoreCase("ISO-8859-1") || name->equalsIgnoreCase("latin1");
}

int32_t lineAt(const std::string& text, const char* at) { return 1 + std::count(text.c_str(), at, '\n'); }

/// Lines count from 1; 0 is an unknown one.
[[noreturn]] void throwParseError(const String& fileName, int32_t line) {
    const String text =
        localize("kova.gui.CGUIBuilder.XMLParseError", L"XML Parse Error in file '%FILE%', line %LINE%.");
    throw CParseError(fillIn(fillIn(text, "%LINE%", line > 0 ? intToString(line) : "?"), "%FILE%", fileName));
}

}  // namespace

std::optional<std::string> escapeName(const String& name) {
    const CodePoint first = name->getCharChecked(0);
    const String escaped = concat({first == '-' || isDigit(first) ? leadEscape : "", name.replace(" ", blankEscape)});
    if (!isXmlName(escaped)) return std::nullopt;
    return toValidUTF8(escaped);
}

String unescapeName(const char* xmlName) {
    return utf8ToWCharString(xmlName).replace(leadEscape, "").replace(blankEscape, " ");
}

std::string toValidUTF8(const String& text) { return utf8BytesOf(toUTF16(text)); }

std::unique_ptr<TiXmlDocument> parseXml(std::string_view bytes, const String& fileName) {
    std::string source(bytes.substr(0, bytes.find('\0')));
    // TinyXML steps over as many bytes as the first of a character announces, be it over a quote or the terminator.
    std::string text = toValidUTF8(makeUTF8String(source));
    if (text != source && declaresLatin1(source)) text = source = toValidUTF8(makeLatin1String(source.c_str()));
    TiXmlBase::SetCondenseWhiteSpace(true);
    if (const char* tooDeep = DepthGauge().findTooDeep(text.c_str())) {
        throwParseError(fileName, lineAt(text, tooDeep));
    }

    auto document = std::make_unique<TiXmlDocument>();
    const char* rest = document->Parse(text.c_str(), nullptr, encoding);
    if (document->Error()) throwParseError(fileName, document->ErrorRow());
    // TinyXML passes in silence over a root that it does not recognise. The next change would replace all it held.
    if (!document->RootElement() && ((rest && *rest) || !holdsOnlyProlog(*document))) throwParseError(fileName, 0);
    // The next change would write the file without the bytes that were left out.
    if (text != source) throwParseError(fileName, lineAt(source, &*std::ranges::mismatch(source, text).in1));
    return document;
}

std::string printXml(const TiXmlElement& root) {
    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    root.Accept(&printer);
    return byteOrderMark + toValidUTF8(makeUTF8String(printer.Str()));
}

}  // namespace kova::detail
