#include <kova/storage/paths/detail/URIPaths.h>
#include <kova/system/win32/detail/Names.h>
#include <kova/text/string/Messages.h>
#include <kova/text/string/StringCursor.h>
#include <kova/text/uri/CURI.h>
#include <kova/text/uri/Escaping.h>

#include <string_view>
#include <vector>

namespace kova::win32::detail {

namespace {

bool isInvalidInName(CodePoint c) {
    return std::u32string_view(U"<>:\"/\\|?*\t\n\r").find(c) != std::u32string_view::npos;
}

/// `text` with the replacement for each invalid character, unless `stays(c, index)`.
template <class Stays>
String replaceInvalid(const String& text, const String& replacement, Stays stays) {
    std::vector<CodePoint> result;
    StringCursor cursor(text);
    int32_t index = 0;
    for (CodePoint c; cursor.read(c); ++index) {
        if (!isInvalidInName(c) || stays(c, index)) {
            result.push_back(c);
            continue;
        }
        const String substitute = replacement->isNull() ? percentEncodeChar(c) : replacement;
        for (StringCursor inserted(substitute); inserted.read(c);) result.push_back(c);
    }
    if (result.empty()) return String::empty();
    return toUTF8(makeUTF32String(result.data(), static_cast<int32_t>(result.size())));
}

bool isAbsoluteFolder(const IURI* uri) { return uri && uri->hasTrailingSlash() && !uri->isRelative(); }

String pathWithoutRoot(const IURI& uri) { return kova::detail::withoutLeadingSlash(uri.getPath()); }

/// Paths are read as those of files whatever the scheme, so that a backslash is a separator too.
bool liesIn(const IURI& uri, const IURI& folder) {
    const auto asFile = [](const IURI& any) { return CURI(concat({"file://host/", any.getRawPath()})); };
    // Resolved as `uri` was, the folder loses its own dot segments too.
    const CURI plainFolder(folder, CURI("./"));
    return uri.getRawAuthority() == folder.getRawAuthority() && asFile(uri).isWithin(asFile(plainFolder));
}

}  // namespace

String makeValidFileName(const String& name, const String& replacement) {
    return replaceInvalid(name, replacement, [](CodePoint, int32_t) { return false; });
}

String makeValidPath(const String& path, const String& replacement, bool keepDriveColon) {
    const int32_t colonIndex = path.startsWith("/") ? 2 : 1;
    return replaceInvalid(path, replacement, [&](CodePoint c, int32_t index) {
        return c == '/' || (keepDriveColon && c == ':' && index == colonIndex);
    });
}

P<IURI> composeURI(const IURI* item, const IURI* source, const IURI* target) {
    if (!item || item->isEmpty() || !isAbsoluteFolder(target)) return nullptr;
    P<IURI> result = item->clone();
    if (!item->isRelative() && isAbsoluteFolder(source)) result->makeRelativeTo(*source);
    if (!result->isRelative()) return nullptr;

    if (target->isScheme("file") && !(source && source->getScheme() == target->getScheme())) {
        result = CURI::newInstance(null, makeValidPath(pathWithoutRoot(*result), null, false).replace("%", "_"));
    } else if ((target->isScheme("wpd") || target->isScheme("wmd")) && target->hasFragment()) {
        result = CURI::newInstance(null, pathWithoutRoot(*result), null, null, null, null, target->getFragment());
    }
    result->resolveAgainst(*target);
    return liesIn(*result, *target) ? result : nullptr;
}

}  // namespace kova::win32::detail
