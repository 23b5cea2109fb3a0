#include <kova/text/uri/Escaping.h>
#include <kova/text/uri/PathSegments.h>
#include <kova/text/uri/detail/Characters.h>
#include <kova/text/uri/detail/Composing.h>
#include <kova/text/uri/detail/Parsing.h>

namespace kova::detail {

namespace {

constexpr const wchar_t* allowedInUserInfo = L";:,&=+$";
constexpr const wchar_t* allowedInPath = L";:,/@&=+$";
constexpr const wchar_t* allowedInQuery = L";:,/?@&=+$";

void appendIfPresent(String& text, const char* separator, const String& part) {
    if (!part->isNull()) text = text + separator + part;
}

/// The null string if all three parts are absent.
String composeAuthority(const URIComponents& uri) {
    String authority;
    if (!uri.userInfo.raw->isNull()) authority += uri.userInfo.raw + "@";
    if (!uri.host->isNull()) authority += uri.host;
    appendIfPresent(authority, ":", uri.portText);
    return authority;
}

String composePath(const String& plainPath, bool afterHost) {
    if (plainPath->isNull()) return plainPath;
    String path = percentEncode(keepUnpairedSurrogates(plainPath), allowedInPath);
    if (afterHost && !path.startsWith("/")) path = "/" + path;
    removeDotSegments(path);
    return path;
}

}  // namespace

void compose(URIComponents& uri, const PlainParts& parts) {
    uri.scheme = parts.scheme;
    uri.relative = parts.scheme->isNull();
    uri.userInfo.raw = percentEncode(parts.userInfo, allowedInUserInfo);
    uri.host = parts.host;
    uri.portText = parts.portText;
    uri.port = parsePort(parts.portText);
    uri.authority.raw = composeAuthority(uri);
    uri.path.raw = composePath(parts.path, !parts.host->isNull());
    uri.query.raw = percentEncode(parts.query, allowedInQuery);
    uri.fragment.raw = percentEncode(parts.fragment, allowedInQuery);
    deriveComponents(uri);
}

String composeSchemeSpecificPart(const URIComponents& uri) {
    String text = String::empty();
    appendIfPresent(text, "//", uri.authority.raw);
    text += uri.path.raw;
    appendIfPresent(text, "?", uri.query.raw);
    appendIfPresent(text, "#", uri.fragment.raw);
    return text;
}

void deriveComponents(URIComponents& uri) {
    uri.schemeSpecificPart.raw = composeSchemeSpecificPart(uri);
    splitPath(uri);
    decodeComponents(uri);
}

}  // namespace kova::detail
