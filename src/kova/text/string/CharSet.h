#pragma once

#include <cstdint>
#include <span>

namespace kova {

class IString;

namespace detail {

/// A count of -1 stands for "up to the first zero", and is replaced by what it stands for.
template <class T>
std::span<const T> resolveCount(const T* first, uint32_t& count) {
    if (count == static_cast<uint32_t>(-1)) {
        for (count = 0; first[count] != T();) ++count;
    }
    return {first, count};
}

}  // namespace detail

/// The members of a set of characters, borrowed: UTF-16 (`wchar_t`), Latin-1 (`char`) or UTF-32 (`CodePoint`).
/// Without a count it runs to a 0 unit. The first use then writes the count, so two threads must not share it.
template <class Unit>
struct CharSet {
    explicit CharSet(const Unit* units, uint32_t unitCount = -1) : chars(units), count(unitCount) {}

    const Unit* chars;
    mutable uint32_t count;
};

/// A list of texts, borrowed: UTF-16 (`wchar_t`), Latin-1 (`char`) or string objects (`IString`).
/// Without a count it runs to a null item. The first use then writes the count, so two threads must not share it.
template <class Text>
struct StringList {
    explicit StringList(const Text* const* texts, uint32_t textCount = -1) : items(texts), count(textCount) {}

    const Text* const* items;
    mutable uint32_t count;
};

}  // namespace kova
