#pragma once

#include <kova/text/string/String.h>
#include <kova/text/string/StringCursor.h>
#include <kova/text/unicode/UnicodeTables.h>

namespace kova::detail {

/// The two policies that tell an operation from its ignore-case twin.
struct ExactCase {
    static CodePoint fold(CodePoint c) { return c; }
};
struct FoldCase {
    static CodePoint fold(CodePoint c) { return UnicodeTables::toLower(c); }
};

/// -1, 0 or 1 for the order of what the cursors have left, of which at most `maxCount` characters count (-1: all).
template <class Case>
int32_t compareText(StringCursor a, StringCursor b, int32_t maxCount) {
    for (int32_t done = 0; maxCount == -1 || done < maxCount; ++done) {
        CodePoint x, y;
        const bool hasX = a.read(x), hasY = b.read(y);
        if (!hasX || !hasY) return hasX - hasY;
        x = Case::fold(x);
        y = Case::fold(y);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

/// Whether the cursors have the same bytes left, in the same encoding.
bool haveSameBytes(const StringCursor& a, const StringCursor& b);

template <class Case>
bool equalText(const StringCursor& a, const StringCursor& b, int32_t maxCount) {
    return (maxCount == -1 && haveSameBytes(a, b)) || compareText<Case>(a, b, maxCount) == 0;
}

/// Whether `prefix` comes next. If so, `text` is left after it.
template <class Case>
bool skipPrefix(StringCursor& text, StringCursor prefix) {
    for (CodePoint wanted, c; prefix.read(wanted);) {
        if (!text.read(c) || Case::fold(c) != Case::fold(wanted)) return false;
    }
    return true;
}

template <class Case>
bool startsWithText(StringCursor text, const StringCursor& prefix) {
    return skipPrefix<Case>(text, prefix);
}

template <class Case>
bool endsWithText(StringCursor text, const StringCursor& suffix) {
    if (suffix.length() > text.length()) return false;
    text.skip(text.length() - suffix.length());
    return skipPrefix<Case>(text, suffix);
}

uint32_t hashText(const StringCursor& text);

/// The order of the C runtime's locale; the second lowers both texts first.
int32_t collateText(const String& a, const String& b);
int32_t collateLowered(const String& a, const String& b);

}  // namespace kova::detail
