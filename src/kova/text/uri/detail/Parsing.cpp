#include <kova/core/errors/CException.h>
#include <kova/text/format/Numbers.h>
#include <kova/text/string/StringCursor.h>
#include <kova/text/uri/Escaping.h>
#include <kova/text/uri/PathSegments.h>
#include <kova/text/uri/detail/Characters.h>
#include <kova/text/uri/detail/Parsing.h>

#include <limits>

namespace kova::detail {

namespace {

/// Cuts a text into slices, from its start to its end.
class Scanner {
public:
    explicit Scanner(const String& text) : text_(text), cursor_(text) {}

    /// Whether `wanted` comes next, and moves past it if so.
    bool accept(std::string_view wanted) {
        StringCursor ahead = cursor_;
        for (const CodePoint expected : wanted) {
            if (CodePoint c; !ahead.read(c) || c != expected) return false;
        }
        cursor_ = ahead;
        return true;
    }

    /// The text up to the next of the `stops`, or to the end.
    template <CodePoint... stops>
    String takeUntil() {
        const StringPosition start = cursor_.currentPosition();
        cursor_.skipUntil([](CodePoint c) { return ((c == stops) || ...); });
        return text_.substring(start, cursor_.currentPosition());
    }

    String takeRest() const { return text_.substring(cursor_.currentPosition()); }

private:
    const String& text_;
    StringCursor cursor_;
};

/// The text in UTF-16, as nearly all can be, and with the escapes of non-ASCII characters decoded.
String prepare(const String& text) {
    const String wide = toUTF16(text);
    return percentDecode(wide->getLength() == text->getLength() ? keepUnpairedSurrogates(wide) : text, 0x80);
}

void parseAuthority(URIComponents& uri) {
    String hostAndPort = uri.authority.raw;
    if (const StringPosition at = hostAndPort->find('@'); !at.isNone()) {
        uri.userInfo.raw = hostAndPort.substring(StringPosition::start, at);
        hostAndPort = hostAndPort.substring(hostAndPort->advance(at, 1));
    }

    // The colons of an address in brackets start no port.
    const StringPosition colon = hostAndPort->findLast(':');
    if (colon.isNone() || !hostAndPort->find(']', colon).isNone()) {
        uri.host = hostAndPort;
        return;
    }
    uri.host = hostAndPort.substring(StringPosition::start, colon);
    uri.portText = hostAndPort.substring(hostAndPort->advance(colon, 1));
    uri.port = parsePort(uri.portText);
}

void parseSchemeSpecificPart(URIComponents& uri) {
    const String& text = uri.schemeSpecificPart.raw;
    uri.hierarchical = uri.relative || text.startsWith("/");
    if (!uri.hierarchical) {
        uri.path.raw = text;
        return;
    }

    Scanner scanner(text);
    if (scanner.accept("//")) {
        uri.authority.raw = scanner.takeUntil<'/', '?', '#'>();
        parseAuthority(uri);
    }
    if (String path = scanner.takeUntil<'?', '#'>(); !path->isEmpty()) uri.path.raw = std::move(path);
    if (scanner.accept("?")) uri.query.raw = scanner.takeUntil<'#'>();
    if (scanner.accept("#")) uri.fragment.raw = scanner.takeRest();
}

void decode(EscapedText& text) { text.decoded = percentDecode(text.raw); }

void decodePathParts(URIComponents& uri) {
    for (EscapedText* part : {&uri.name, &uri.fileName, &uri.extension, &uri.directory}) decode(*part);
}

}  // namespace

void parse(URIComponents& uri, const String& text) {
    const String prepared = prepare(text);
    Scanner scanner(prepared);
    String scheme = scanner.takeUntil<':', '/', '?', '#'>();
    uri.relative = !scanner.accept(":");
    if (!uri.relative) uri.scheme = std::move(scheme);
    uri.schemeSpecificPart.raw = uri.relative ? prepared : scanner.takeRest();

    parseSchemeSpecificPart(uri);
    splitPath(uri);
    decodeComponents(uri);
    removeDotSegments(uri.path.decoded);
}

int32_t parsePort(const String& portText) {
    if (portText->isNull()) return -1;
    const uint32_t port = parseUInt32(portText, 10);
    if (port > std::numeric_limits<int32_t>::max()) throw CParseError("Error parsing integer.");
    return static_cast<int32_t>(port);
}

void splitPath(URIComponents& uri) {
    const String& path = uri.path.raw;
    uri.name.raw = uri.fileName.raw = uri.extension.raw = uri.directory.raw = null;
    if (path->isNull()) return;
    if (path == L"/") {
        uri.directory.raw = path;
        return;
    }

    const bool isFolder = path->endsWith(L"/");
    const String stem = isFolder ? path.substring(0, path->getLength() - 1) : path;
    if (const StringPosition slash = stem->findLast('/'); !slash.isNone()) {
        const StringPosition cut = stem->advance(slash, 1);
        uri.directory.raw = stem.substring(StringPosition::start, cut);
        uri.fileName.raw = stem.substring(cut);
    } else if (!isFolder) {
        uri.fileName.raw = path;
    }
    if (isFolder) return;

    uri.name.raw = uri.fileName.raw;
    if (const StringPosition dot = uri.name.raw->findLast('.'); !dot.isNone()) {
        uri.extension.raw = uri.name.raw.substring(dot);
    }
}

void decodeComponents(URIComponents& uri) {
    for (EscapedText* part :
         {&uri.schemeSpecificPart, &uri.authority, &uri.userInfo, &uri.path, &uri.query, &uri.fragment}) {
        decode(*part);
    }
    decodePathParts(uri);
}

}  // namespace kova::detail
