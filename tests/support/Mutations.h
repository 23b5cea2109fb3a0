#pragma once

#include <random>
#include <string>
#include <string_view>

namespace kova::test {

/// Makes near misses of a valid text: the same ones in every run.
class Mutations {
public:
    /// `text` with a few characters of `alphabet` put in, or in place of others, and a few left out.
    std::string of(std::string text, std::string_view alphabet) {
        for (size_t edits = 1 + below(3); edits > 0; --edits) {
            const size_t at = below(text.size() + 1), removed = below(3), added = below(3);
            text.replace(at, removed, added, alphabet[below(alphabet.size())]);
        }
        return text;
    }

private:
    size_t below(size_t limit) { return random_() % limit; }

    std::mt19937 random_;
};

}  // namespace kova::test
