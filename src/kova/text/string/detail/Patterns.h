#pragma once

#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/string/detail/Comparison.h>

#include <span>
#include <type_traits>

// What a search looks for. Every pattern has
//   matchAt(at, empty)   the index of the item or member that comes next in `at`, which is left after it; else -1
//   skipAhead(at)        moves `at` over characters at which no match can start; it may stop short
//   skipBack(at)         the same, towards the start
namespace kova::detail {

/// Whether an empty text matches. It does in a search, but not where a loop has to get past each match.
enum class EmptyText { Matches, Ignored };

template <class Case>
bool matchText(StringCursor& at, const StringCursor& text, EmptyText empty) {
    const int32_t start = at.currentPosition().charIndex;
    return skipPrefix<Case>(at, text) && (empty == EmptyText::Matches || at.currentPosition().charIndex > start);
}

/// Moves a cursor over a uniform text to the next `first` that has `last` `distance` units after it, or to the end.
void skipToUnits(StringCursor& at, CodePoint first, CodePoint last, int32_t distance);

/// Moves a cursor over a uniform text back until `unit` comes next, or to the start.
void skipBackToUnit(StringCursor& at, CodePoint unit);

template <class Case>
class TextPattern {
public:
    explicit TextPattern(const StringCursor& text) : text_(text) {
        StringCursor reader = text;
        for (CodePoint c; reader.read(c); last_ = c) {
            if (length_++ == 0) first_ = Case::fold(c);
        }
    }

    int32_t matchAt(StringCursor& at, EmptyText empty) const { return matchText<Case>(at, text_, empty) ? 0 : -1; }

    void skipAhead(StringCursor& at) const {
        if (length_ == 0) return;
        if (length_ > at.rangeLength()) {
            at.seek(StringPosition::none);
        } else if (std::is_same_v<Case, ExactCase> && at.isUniform()) {
            skipToUnits(at, first_, last_, length_ - 1);
        } else {
            at.skipUntil([first = first_](CodePoint c) { return Case::fold(c) == first; });
        }
    }

    void skipBack(StringCursor& at) const {
        if (length_ > 0 && std::is_same_v<Case, ExactCase> && at.isUniform()) skipBackToUnit(at, first_);
    }

private:
    StringCursor text_;
    int32_t length_ = 0;
    CodePoint first_ = 0;
    CodePoint last_ = 0;
};

template <class Case>
class SetPattern {
public:
    explicit SetPattern(const StringCursor& members) : members_(members) {}

    int32_t matchAt(StringCursor& at, EmptyText) const {
        CodePoint c;
        if (!at.read(c)) return -1;
        StringCursor members = members_;
        members.skipUntil([wanted = Case::fold(c)](CodePoint member) { return Case::fold(member) == wanted; });
        const int32_t index = members.currentPosition().charIndex;
        return members.read(c) ? index : -1;
    }

    void skipAhead(StringCursor&) const {}
    void skipBack(StringCursor&) const {}

private:
    StringCursor members_;
};

template <class Case, class Text>
class ListPattern {
public:
    explicit ListPattern(const StringList<Text>& list) {
        requireArg(list.items || list.count == 0, "list", "IString::findAny");
        items_ = resolveCount(list.items, list.count);
        for (const Text* item : items_) requireNotNull(item, "list item", "IString::findAny");
    }

    int32_t matchAt(StringCursor& at, EmptyText empty) const {
        const StringCursor start = at;
        for (size_t index = 0; index < items_.size(); ++index, at = start) {
            if (matchText<Case>(at, StringCursor(items_[index]), empty)) return static_cast<int32_t>(index);
        }
        return -1;
    }

    void skipAhead(StringCursor&) const {}
    void skipBack(StringCursor&) const {}

private:
    std::span<const Text* const> items_;
};

/// The pattern for each form of argument. It borrows the argument, even a single code point.
template <class Case, class Text>
TextPattern<Case> pattern(const Text& text) {
    return TextPattern<Case>(StringCursor(text));
}

template <class Case>
TextPattern<Case> pattern(const CodePoint& c) {
    return TextPattern<Case>(StringCursor(&c, 1));
}

template <class Case, class Unit>
SetPattern<Case> pattern(const CharSet<Unit>& set) {
    return SetPattern<Case>(StringCursor(set));
}

template <class Case, class Text>
ListPattern<Case, Text> pattern(const StringList<Text>& list) {
    return ListPattern<Case, Text>(list);
}

}  // namespace kova::detail
