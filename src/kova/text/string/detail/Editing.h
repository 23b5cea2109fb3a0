#pragma once

#include <kova/text/string/detail/Search.h>
#include <kova/text/string/detail/TextBuffer.h>
#include <kova/text/string/detail/Transcoding.h>

#include <optional>

// Edits measure their result first, so that it is allocated once, and copy what they leave as bytes.
namespace kova::detail {

/// Builds a string from `source` by putting one text in place of some of its stretches. Each stretch is first given to
/// `measure`, then, in order, to `replace`.
class Splicer {
public:
    Splicer(const CString& source, const StringCursor& text);

    /// Whether the source's encoding cannot hold the text, so that the edit is better done on a UTF-8 copy.
    bool needsUTF8() const;

    void measure(StringPosition start, StringPosition end);
    void replace(StringPosition start, StringPosition end);
    P<IString> finish();

private:
    void copyUpTo(int32_t offset);

    const CString& string_;
    StringCursor source_;
    StringCursor text_;
    EncodedSize textSize_;
    int64_t bytes_;
    int64_t chars_;
    std::optional<TextBuffer> buffer_;
    uint8_t* out_ = nullptr;
    int32_t copied_ = 0;
};

P<IString> splice(const CString& string, StringPosition at, int32_t removeCount, const StringCursor& text);

template <class Pattern>
P<IString> replaceMatches(const CString& string, const Pattern& pattern, const StringCursor& with) {
    Splicer splicer(string, with);
    bool found = false;
    forEachMatch(string.cursor(), pattern, [&](const Match& match) {
        splicer.measure(match.start, match.end);
        found = true;
    });
    if (!found) return string.share();
    if (splicer.needsUTF8()) return replaceMatches(*string.makeUTF8Copy(), pattern, with);

    forEachMatch(string.cursor(), pattern, [&](const Match& match) { splicer.replace(match.start, match.end); });
    return splicer.finish();
}

enum class Ends { Start, End, Both };

/// `trimmed` matches single characters.
template <class Pattern>
P<IString> trimEnds(const CString& string, const Pattern& trimmed, Ends ends) {
    const auto isKept = [&](const StringCursor& at) { return !matchAt(at, trimmed, EmptyText::Ignored); };
    StringCursor first = string.cursor();
    StringCursor last = string.cursor(StringPosition::none);
    CodePoint c;

    if (ends != Ends::End) {
        while (!isKept(first)) first.read(c);
        if (first.rangeLength() == 0) return string.makeEmpty();
    }
    if (ends != Ends::Start) {
        do {
            if (!last.readBack(c)) return string.makeEmpty();
        } while (!isKept(last));
        last.read(c);
    }
    return string.substring(first.currentPosition(), last.currentPosition());
}

}  // namespace kova::detail
