/*
 * Cuts paths and queries at their separators by scanning from left to right, and leaves escapes as
 * they stand.
 */
#include <kova/text/uri/detail/Fields.h>

namespace kova::detail {

namespace {

std::vector<String> splitAt(const String& text, CodePoint separator) {
    std::vector<String> fields;
    // The length test stops at the end of the text, so "a/b/" gives "a" and "b", and an empty text
    // gives no fields.
    for (StringPosition at; !at.isNone() && at.charIndex < text->getLength();) {
        fields.emplace_back(text->nextToken(at, separator));
    }
    return fields;
}

}  // namespace

std::vector<String> splitSegments(const String& path) {
    return splitAt(path.startsWith("/") ? path.substring(1) : path, '/');
}

std::vector<String> getParameterNames(const String& query) {
    std::vector<String> names = splitAt(query, '&');
    // Without a "=" the whole field is the name.
    for (String& name : names) name = name.substring(StringPosition::start, name->find('='));
    return names;
}

String findParameterValue(const String& query, const String& name) {
    for (StringPosition at; !at.isNone(); query->nextToken(at, '&')) {
        if (!query->startsWithIgnoreCase(name, at)) continue;
        StringPosition value = query->advance(at, name->getLength());
        // A longer name that only starts with the wanted one fails here: for "a", the field "ab=1"
        // has "b" in place of "=".
        if (query->nextChar(value) == '=') return query->nextToken(value, '&');
    }
    return null;
}

P<IArray> toUTF16Array(const std::vector<String>& fields) {
    P<IArray> array = createArray();
    for (const String& field : fields) {
        // UTF-16 cannot hold an unpaired surrogate, which a URI keeps in UTF-8.
        const String wide = toUTF16(field);
        array->add((wide->getLength() == field->getLength() ? wide : field).get());
    }
    return array;
}

}  // namespace kova::detail
