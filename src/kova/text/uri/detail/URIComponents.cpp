/*
 * Turns the raw parts of a URI into its full set of components: the path is split into directory,
 * file name and extension, and the parts that can hold escapes also get a decoded form. Splitting
 * comes before decoding, so an escaped slash within a segment does not divide it. For a URI that
 * already exists, the same set is copied from its getters, with no splitting or decoding.
 */
#include <kova/text/uri/Escaping.h>
#include <kova/text/uri/detail/URIComponents.h>

namespace kova::detail {

namespace {

struct PathParts {
    String directory = null, fileName = null, extension = null;
    bool fileNameIsName = false;
};

// "/a/b.txt" gives the directory "/a/", the file name "b.txt" and the extension ".txt". "/a/b/"
// gives "/a/" and "b", with no extension and no name.
PathParts splitPath(const String& path) {
    if (path->isNull()) return {};
    if (path == L"/") return {.directory = path};

    const bool isFolder = path->endsWith(L"/");
    const String stem = isFolder ? path.substring(0, path->getLength() - 1) : path;
    const StringPosition slash = stem->findLast('/');
    // A lone segment with a slash after it, such as "a/", has none of the parts.
    if (slash.isNone() && isFolder) return {};

    const StringPosition start = slash.isNone() ? StringPosition::start : stem->advance(slash, 1);
    const StringPosition dot = isFolder ? StringPosition::none : stem->findLast('.');
    return {.directory = slash.isNone() ? null : stem.substring(StringPosition::start, start),
            .fileName = slash.isNone() ? stem : stem.substring(start),
            .extension = dot.charIndex < start.charIndex ? null : stem.substring(dot),
            .fileNameIsName = !isFolder};
}

EscapedText decode(String&& raw) {
    String decoded = percentDecode(raw);
    return {std::move(raw), std::move(decoded)};
}

}  // namespace

URIComponents decodeComponents(RawComponents&& raw) {
    // Read before the scheme is moved out below.
    const bool relative = raw.scheme->isNull();
    PathParts parts = splitPath(raw.path);
    EscapedText fileName = decode(std::move(parts.fileName));
    return {.scheme = std::move(raw.scheme),
            .schemeSpecificPart = decode(std::move(raw.schemeSpecificPart)),
            .authority = decode(std::move(raw.authority)),
            .userInfo = decode(std::move(raw.userInfo)),
            .host = std::move(raw.host),
            .portText = std::move(raw.portText),
            .port = raw.port,
            .path = decode(std::move(raw.path)),
            .name = parts.fileNameIsName ? fileName : EscapedText(),
            .fileName = std::move(fileName),
            .extension = decode(std::move(parts.extension)),
            .directory = decode(std::move(parts.directory)),
            .query = decode(std::move(raw.query)),
            .fragment = decode(std::move(raw.fragment)),
            .relative = relative,
            .hierarchical = raw.hierarchical};
}

URIComponents componentsOf(const IURI& uri) {
    return {.scheme = uri.getScheme(),
            .schemeSpecificPart = {uri.getRawSchemeSpecificPart(), uri.getSchemeSpecificPart()},
            .authority = {uri.getRawAuthority(), uri.getAuthority()},
            .userInfo = {uri.getRawUserInfo(), uri.getUserInfo()},
            .host = uri.getHost(),
            .portText = uri.getPortText(),
            .port = uri.getPort(),
            .path = {uri.getRawPath(), uri.getPath()},
            .name = {uri.getRawName(), uri.getName()},
            .fileName = {uri.getRawFileName(), uri.getFileName()},
            .extension = {uri.getRawExtension(), uri.getExtension()},
            .directory = {uri.getRawDirectory(), uri.getDirectory()},
            .query = {uri.getRawQuery(), uri.getQuery()},
            .fragment = {uri.getRawFragment(), uri.getFragment()},
            .relative = uri.isRelative(),
            .hierarchical = uri.isHierarchical()};
}

}  // namespace kova::detail
