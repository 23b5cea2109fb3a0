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

/// The parts are copied, not parsed again: the host of a composed URI may hold an "@", as in \\server@SSL\dav.
void copyAuthority(URIComponents& uri, const IURI& from) {
    uri.authority.raw = from.getRawAuthority();
    uri.userInfo.raw = from.getRawUserInfo();
    uri.host = from.getHost();
    uri.portText = from.getPortText();
    uri.port = from.getPort();
}

void dropAuthority(URIComponents& uri) {
    uri.authority.raw = uri.userInfo.raw = uri.host = uri.portText = null;
    uri.port = -1;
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
    if (!uri.authority.isPresent() && !uri.path.isPresent() && !uri.query.isPresent()) {
        becomeBaseWithOwnFragment(uri, base);
        return;
    }
    uri.scheme = base.getScheme();
    uri.relative = !base.hasScheme();
    if (uri.authority.isPresent()) return;

    uri.path.raw = resolvePath(uri.path.raw, base);
    copyAuthority(uri, base);
    deriveComponents(uri);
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

    uri.path.raw = fromCharacters(path, uri.path.raw);
    uri.scheme = null;
    uri.relative = true;
    dropAuthority(uri);
    deriveComponents(uri);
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
