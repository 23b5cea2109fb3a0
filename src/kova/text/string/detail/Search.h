/*
 * Finds matches by letting the pattern skip to a likely place, testing there in full, and stepping
 * on by one character if that fails. Forward searches, counting and tokens all rest on firstMatch,
 * and lastPosition runs the same loop towards the start. A failed search gives a default Match,
 * whose positions are none and whose index is -1, and callers pass these on as their own result.
 */
#pragma once

#include <kova/text/string/CString.h>
#include <kova/text/string/detail/Patterns.h>

// Searching, counting and taking tokens, for any of the patterns.
namespace kova::detail {

struct Match {
    explicit operator bool() const { return which >= 0; }

    /// Gives the caller `which`, if it asked, and returns the start.
    StringPosition report(int32_t* callersWhich) const {
        if (callersWhich) *callersWhich = which;
        return start;
    }

    StringPosition start = StringPosition::none;
    StringPosition end = StringPosition::none;
    int32_t which = -1;
};

// The cursor is a copy, so a failed try, which may have read some characters, leaves the caller's
// cursor where it was.
template <class Pattern>
Match matchAt(StringCursor at, const Pattern& pattern, EmptyText empty) {
    const StringPosition start = at.currentPosition();
    const int32_t which = pattern.matchAt(at, empty);
    return which < 0 ? Match() : Match{start, at.currentPosition(), which};
}

template <class Pattern>
Match firstMatch(StringCursor text, const Pattern& pattern, StringPosition from, EmptyText empty) {
    if (from.isNone()) return {};
    text.seek(from);
    CodePoint c;
    // The test comes before the read, so the end of the text is tried too; there an empty pattern
    // can still match.
    do {
        pattern.skipAhead(text);
        if (const Match match = matchAt(text, pattern, empty)) return match;
    } while (text.read(c));
    return {};
}

template <class Pattern>
StringPosition firstPosition(const StringCursor& text, const Pattern& pattern, StringPosition from,
                             int32_t* which = nullptr) {
    return firstMatch(text, pattern, from, EmptyText::Matches).report(which);
}

template <class Pattern>
StringPosition lastPosition(StringCursor text, const Pattern& pattern, StringPosition upTo, int32_t* which = nullptr) {
    text.seek(upTo);
    CodePoint c;
    // The first try is at `upTo` itself, so a match may begin there and reach beyond it.
    do {
        pattern.skipBack(text);
        if (const Match match = matchAt(text, pattern, EmptyText::Matches)) return match.report(which);
    } while (text.readBack(c));
    return Match().report(which);
}

/// Calls `use(match)` for each match that begins after the one before it.
template <class Pattern, class Use>
void forEachMatch(const StringCursor& text, const Pattern& pattern, Use use) {
    StringPosition from = StringPosition::start;
    // Empty matches are ignored because their end equals their start, and the loop would never get
    // past them. Matches do not overlap: "aa" is found once in "aaa", at 0, as the search resumes
    // at 2.
    while (const Match match = firstMatch(text, pattern, from, EmptyText::Ignored)) {
        use(match);
        from = match.end;
    }
}

template <class Pattern>
int32_t countMatches(const StringCursor& text, const Pattern& pattern) {
    int32_t count = 0;
    forEachMatch(text, pattern, [&](const Match&) { ++count; });
    return count;
}

template <class Pattern>
P<IString> takeToken(const CString& string, StringPosition& position, const Pattern& delimiter,
                     int32_t* which = nullptr) {
    const Match match = firstMatch(string.cursor(), delimiter, position, EmptyText::Ignored);
    match.report(which);
    // A none position means that the last token is already taken. The call that finds no further
    // delimiter sets it, through match.end, and still returns a token; the call after that returns
    // null here, with `which` set to -1.
    if (position.isNone()) return nullptr;
    P<IString> token = string.substring(position, match.start);
    position = match.end;
    return token;
}

}  // namespace kova::detail
