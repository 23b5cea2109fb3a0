#include <kova/text/uri/Escaping.h>
#include <kova/text/uri/PathSegments.h>
#include <kova/text/uri/detail/Characters.h>
#include <kova/text/uri/detail/Composing.h>
#include <kova/text/uri/detail/Fields.h>
#include <kova/text/uri/detail/Resolving.h>

#include <algorithm>

namespace kova::detail {

namespace {

void becomeBaseWithOwnFragment(URIComponents& uri, const IURI& base) {
    const EscapedText fragment = uri.fragment;
    uri = componentsOf(base);
    uri.fragment = fragment;
    uri.schemeSpecificPart.raw = composeSchemeSpecificPart(uri);
    uri.schemeSpecificPart.decoded = percentDecode(uri.schemeSpecificPart.raw);
}

/// The URI with another path, and with no scheme and no authority.
RawComponents referenceWithPath(const URIComponents& uri, const String& path) {
    RawComponents raw;
    raw.path = path;
    raw.query = uri.query.raw;
    raw.fragment = uri.fragment.raw;
    raw.hierarchical = uri.hierarchical;
    return raw;
}

/// The parts are copied, not parsed again: the host of a composed URI may hold an "@", as in \\server@SSL\dav.
void copyAuthority(RawComponents& raw, const IURI& from) {
    raw.authority = from.getRawAuthority();
    raw.userInfo = from.getRawUserInfo();
    raw.host = from.getHost();
    raw.portText = from.getPortText();
    raw.port = from.getPort();
}

String resolvePath(const String& path, const IURI& base) {
    if (path.startsWith("/")) return path;
    // Without the slash, the path would run on from the host's name.
    const bool needsRoot = base.hasAuthority() && base.getRawPath()->isEmpty() && !path->isEmpty();
    return mergePaths(needsRoot ? L"/" : base.getRawPath(), path);
}

/// Whether a decoded path rises at any point above the folder that it starts from. For Windows a backslash separates
/// segments too, and several separators count as one.
bool leadsOut(const String& path, bool asWindows) {
    int32_t depth = 0;
    for (const String& segment : splitSegments("/" + (asWindows ? path.replace("\\", "/") : path))) {
        if (segment == L"..") {
            if (--depth < 0) return true;
        } else if (segment != L"." && !(asWindows && segment->isEmpty())) {
            ++depth;
        }
    }
    return false;
}

String withoutDotSegments(String path) {
    removeDotSegments(path);
    return path;
}

}  // namespace

void resolveAgainst(URIComponents& uri, const IURI& base) {
    if (uri.authority.isPresent()) {
        uri.scheme = base.getScheme();
        uri.relative = !base.hasScheme();
    } else if (!uri.path.isPresent() && !uri.query.isPresent()) {
        becomeBaseWithOwnFragment(uri, base);
    } else {
        RawComponents raw = referenceWithPath(uri, resolvePath(uri.path.raw, base));
        raw.scheme = base.getScheme();
        copyAuthority(raw, base);
        uri = assemble(std::move(raw));
    }
}

void makeRelativeTo(URIComponents& uri, const IURI& base, bool isFolder) {
    if (uri.scheme != base.getScheme()) return;
    const std::vector<String> ours = splitSegments(uri.path.raw), bases = splitSegments(base.getRawPath());
    const auto [ourRest, basesRest] = std::ranges::mismatch(ours, bases);
    if (ourRest == ours.begin() && !base.isRootPath()) return;

    std::u32string path;
    for (auto segment = basesRest; segment != bases.end(); ++segment) path += U"../";
    for (auto segment = ourRest; segment != ours.end(); ++segment) path += toCharacters(*segment) + U'/';
    if (ourRest != ours.end() && !isFolder) path.pop_back();
    uri = assemble(referenceWithPath(uri, fromCharacters(path, uri.path.raw)));
}

bool isWithin(const IURI& uri, const IURI& other) {
    if (uri.isRelative() || other.isRelative() || uri.getScheme() != other.getScheme()) return false;
    const String rawPath = uri.getRawPath(), rawFolder = other.getRawPath();
    if (!other.getPath()->endsWith(L"/")) return rawPath == rawFolder;
    if (!rawPath->startsWith(rawFolder)) return false;

    // Read as written, and again without its dot segments: in "x\y/../../z" the two give different places.
    const bool asWindows = uri.isScheme(L"file");
    const String path = withoutDotSegments(uri.getPath()), folder = withoutDotSegments(other.getPath());
    return !leadsOut(percentDecode(rawPath.substring(rawFolder->getLength())), asWindows) && path->startsWith(folder) &&
           !leadsOut(path.substring(folder->getLength()), asWindows);
}

}  // namespace kova::detail
