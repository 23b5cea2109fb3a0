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
class Slicer {
public:
    explicit Slicer(const String& text) : text_(text), cursor_(text) {}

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

void parseAuthority(RawComponents& uri) {
    const String& text = uri.authority;
    StringPosition host;
    if (const StringPosition at = text->find('@'); !at.isNone()) {
        uri.userInfo = text.substring(StringPosition::start, at);
        host = text->advance(at, 1);
    }

    // Neither a colon of the user info nor one of an address in brackets starts a port.
    const StringPosition colon = text->findLast(':');
    const bool hasPort = colon.charIndex >= host.charIndex && text->find(']', colon).isNone();
    uri.host = text.substring(host, hasPort ? colon : StringPosition::none);
    if (hasPort) uri.portText = text.substring(text->advance(colon, 1));
    uri.port = parsePort(uri.portText);
}

void parseSchemeSpecificPart(RawComponents& uri) {
    const String& text = uri.schemeSpecificPart;
    uri.hierarchical = uri.scheme->isNull() || text.startsWith("/");
    if (!uri.hierarchical) {
        uri.path = text;
        return;
    }

    Slicer slicer(text);
    if (slicer.accept("//")) {
        uri.authority = slicer.takeUntil<'/', '?', '#'>();
        parseAuthority(uri);
    }
    if (String path = slicer.takeUntil<'?', '#'>(); !path->isEmpty()) uri.path = std::move(path);
    if (slicer.accept("?")) uri.query = slicer.takeUntil<'#'>();
    if (slicer.accept("#")) uri.fragment = slicer.takeRest();
}

}  // namespace

URIComponents parse(const String& text) {
    const String prepared = prepare(text);
    RawComponents raw;
    Slicer slicer(prepared);
    if (String scheme = slicer.takeUntil<':', '/', '?', '#'>(); slicer.accept(":")) {
        raw.scheme = std::move(scheme);
        raw.schemeSpecificPart = slicer.takeRest();
    } else {
        raw.schemeSpecificPart = prepared;
    }
    parseSchemeSpecificPart(raw);

    URIComponents uri = decodeComponents(std::move(raw));
    removeDotSegments(uri.path.decoded);
    return uri;
}

int32_t parsePort(const String& portText) {
    if (portText->isNull()) return -1;
    const uint32_t port = parseUInt32(portText, 10);
    if (port > std::numeric_limits<int32_t>::max()) throw CParseError("Error parsing integer.");
    return static_cast<int32_t>(port);
}

}  // namespace kova::detail
