#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/string/StringCursor.h>
#include <kova/text/uri/PathSegments.h>
#include <kova/text/uri/detail/Characters.h>
#include <kova/text/uri/detail/Fields.h>

namespace kova {

using namespace detail;

namespace {

std::u32string withoutDotSegments(std::u32string_view path) {
    std::u32string result;
    result.reserve(path.size());
    size_t keptDotsEnd = 0;
    while (!path.empty()) {
        const std::u32string_view segment = path.substr(0, path.find('/'));
        const std::u32string_view withSlash = path.substr(0, segment.size() + 1);
        path.remove_prefix(withSlash.size());

        // More than a slash after the start, or after the last ".." that stayed, is a segment that can go.
        if (segment == U".." && result.size() > keptDotsEnd + 1) {
            result.resize(result.rfind('/', result.size() - 2) + 1);
        } else if (segment != U".") {
            if (segment == U"..") keptDotsEnd = result.size() + segment.size();
            result += withSlash;
        }
    }
    return result;
}

/// Whether a segment starts with a dot, which spares most paths the copying.
bool mayHaveDotSegments(const String& path) { return path->startsWith(L".") || !path->find(L"/.").isNone(); }

}  // namespace

StringPosition findPathSegment(const String& text, StringPosition from, const wchar_t* segment) {
    const int32_t length = String(requireNotNull(segment, "segment", "findPathSegment"))->getLength();
    const auto isBoundary = [&](StringPosition at) {
        return at.charIndex == text->getLength() || text->getChar(at) == '/';
    };

    for (StringPosition at = text->find(segment, from); !at.isNone(); at = text->find(segment, text->advance(at, 1))) {
        StringCursor before(text);
        before.seek(at);
        CodePoint previous;
        if ((!before.readBack(previous) || previous == '/') && isBoundary(text->advance(at, length))) return at;
        if (at.charIndex == text->getLength()) break;
    }
    return StringPosition::none;
}

void removeDotSegments(String& path) {
    if (!mayHaveDotSegments(path)) return;
    const std::u32string result = withoutDotSegments(toCharacters(path));
    if (std::ssize(result) != path->getLength()) path = fromCharacters(result, path);
}

String mergePaths(const String& basePath, const String& referencePath) {
    if (basePath->isNull()) return referencePath;
    std::u32string merged = toCharacters(basePath);
    merged.resize(merged.rfind('/') + 1);
    merged += toCharacters(referencePath);
    return fromCharacters(withoutDotSegments(merged), basePath);
}

P<IArray> getURIPathSegments(const IURI& uri) { return toUTF16Array(splitSegments(uri.getRawPath())); }

}  // namespace kova
