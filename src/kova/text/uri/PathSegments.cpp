/*
 * Finds, removes and merges the segments of URI paths. Removal works on an array of characters and
 * compacts it in one pass; the result becomes a string again, modelled on the original path.
 * Merging cuts the base after its last slash, appends the reference and sends the whole through
 * the same removal.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/string/StringCursor.h>
#include <kova/text/uri/PathSegments.h>
#include <kova/text/uri/detail/Characters.h>
#include <kova/text/uri/detail/Fields.h>

namespace kova {

using namespace detail;

namespace {

/// Works in place: what is kept moves towards the start.
std::u32string withoutDotSegments(std::u32string path) {
    // The first `length` characters are the result so far. `keptDotsEnd` marks the end of the last
    // ".." that stayed, which a later ".." must not remove.
    size_t length = 0, keptDotsEnd = 0;
    // `rest` views the buffer being written. That works because `length` never passes the part
    // already read, and the buffer is resized only after the loop.
    for (std::u32string_view rest = path; !rest.empty();) {
        const std::u32string_view segment = rest.substr(0, rest.find('/'));
        const std::u32string_view withSlash = rest.substr(0, segment.size() + 1);
        rest.remove_prefix(withSlash.size());

        // More than a slash after the start, or after the last ".." that stayed, is a segment that can go.
        if (segment == U".." && length > keptDotsEnd + 1) {
            // Starting at `length - 2` skips the slash that ends the kept text. For "/a/../b" the
            // kept "/a/" shrinks to "/", and "b" follows. With no earlier slash, `npos + 1` wraps
            // to 0 and nothing is kept.
            length = path.rfind('/', length - 2) + 1;
        } else if (segment != U".") {
            if (segment == U"..") keptDotsEnd = length + segment.size();
            for (const char32_t c : withSlash) path[length++] = c;
        }
    }
    path.resize(length);
    return path;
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
        // In "/ab/b" the first "b" fails because "a" precedes it, and the second is returned.
        if ((!before.readBack(previous) || previous == '/') && isBoundary(text->advance(at, length))) return at;
        // Only an empty segment can match at the very end, where there is nothing left to advance
        // over.
        if (at.charIndex == text->getLength()) break;
    }
    return StringPosition::none;
}

void removeDotSegments(String& path) {
    if (!mayHaveDotSegments(path)) return;
    const std::u32string result = withoutDotSegments(toCharacters(path));
    // Removal can only shorten a path, so equal lengths mean that nothing changed.
    if (std::ssize(result) != path->getLength()) path = fromCharacters(result, path);
}

String mergePaths(const String& basePath, const String& referencePath) {
    if (basePath->isNull()) return referencePath;
    std::u32string merged = toCharacters(basePath);
    // A base without a slash contributes nothing. "/a/b" with "../c" becomes "/a/../c" and then
    // "/c".
    merged.resize(merged.rfind('/') + 1);
    merged += toCharacters(referencePath);
    return fromCharacters(withoutDotSegments(std::move(merged)), basePath);
}

// Splitting the raw path keeps an escaped slash, "%2F", inside its segment.
P<IArray> getURIPathSegments(const IURI& uri) { return toUTF16Array(splitSegments(uri.getRawPath())); }

}  // namespace kova
