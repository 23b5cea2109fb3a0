/*
 * Builds a URI's raw components from plain texts and joins raw parts into one text. User info,
 * path, query and fragment are escaped first, the authority is put together from its parts, and
 * the scheme-specific part comes last, just before everything is decoded. That order matters,
 * since each joined text is made of the finished raw parts.
 */
#include <kova/text/uri/Escaping.h>
#include <kova/text/uri/PathSegments.h>
#include <kova/text/uri/detail/Characters.h>
#include <kova/text/uri/detail/Composing.h>
#include <kova/text/uri/detail/Parsing.h>

namespace kova::detail {

namespace {

// "@", "/" and "?" are missing here because they would end the user info early: "a@b" becomes
// "a%40b".
constexpr const wchar_t* allowedInUserInfo = L";:,&=+$";
// "?" is missing, so a path "/a?b" becomes "/a%3Fb" and does not start a query.
constexpr const wchar_t* allowedInPath = L";:,/@&=+$";
constexpr const wchar_t* allowedInQuery = L";:,/?@&=+$";

// An empty part still gets its separator; only a null one leaves no trace.
void appendIfPresent(String& text, const char* separator, const String& part) {
    if (!part->isNull()) text = text + separator + part;
}

String join(const String& authority, const String& path, const String& query, const String& fragment) {
    String text = String::empty();
    appendIfPresent(text, "//", authority);
    text += path;
    appendIfPresent(text, "?", query);
    appendIfPresent(text, "#", fragment);
    return text;
}

/// The null string if all three parts are absent.
String composeAuthority(const RawComponents& uri) {
    String authority;
    if (!uri.userInfo->isNull()) authority += uri.userInfo + "@";
    if (!uri.host->isNull()) authority += uri.host;
    appendIfPresent(authority, ":", uri.portText);
    return authority;
}

String escape(const String& plainText, const wchar_t* allowed) {
    return percentEncode(keepUnpairedSurrogates(plainText), allowed);
}

String composePath(const String& plainPath, bool afterHost) {
    if (plainPath->isNull()) return plainPath;
    String path = escape(plainPath, allowedInPath);
    // Without the slash, host "h" and path "a" would run together as "//ha".
    if (afterHost && !path.startsWith("/")) path = "/" + path;
    removeDotSegments(path);
    return path;
}

}  // namespace

URIComponents compose(const String& scheme, const String& path, const String& host, const String& portText,
                      const String& userInfo, const String& query, const String& fragment) {
    RawComponents raw;
    raw.scheme = scheme;
    raw.userInfo = escape(userInfo, allowedInUserInfo);
    raw.host = keepUnpairedSurrogates(host);
    raw.portText = portText;
    raw.port = parsePort(portText);
    raw.authority = composeAuthority(raw);
    // An empty host counts as a host here, so its path gets the leading slash too.
    raw.path = composePath(path, !host->isNull());
    raw.query = escape(query, allowedInQuery);
    raw.fragment = escape(fragment, allowedInQuery);
    return assemble(std::move(raw));
}

URIComponents assemble(RawComponents&& raw) {
    // Has to happen before `raw` is moved from, as the join reads four of its fields.
    raw.schemeSpecificPart = join(raw.authority, raw.path, raw.query, raw.fragment);
    return decodeComponents(std::move(raw));
}

String composeSchemeSpecificPart(const URIComponents& uri) {
    return join(uri.authority.raw, uri.path.raw, uri.query.raw, uri.fragment.raw);
}

}  // namespace kova::detail
