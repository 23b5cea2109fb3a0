// Every family of operations against a plain model over code points, on seeded random texts: valid, malformed and cut
// short, in every encoding. All bytes end at a guard page.
#include <kova/text/encoding/Encodings.h>
#include <kova/text/string/CString.h>
#include <kova/text/unicode/UnicodeTables.h>

#include <support/GuardedBytes.h>
#include <support/Test.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace kova;
using namespace kova::test;

namespace {

using Text = std::u32string;
using Texts = std::vector<Text>;

/// UTF-8 under a tag of its own and read forwards only, which takes it past every fast path.
class CPlainEncoding : public TObject<CPlainEncoding, CUTF8CharEncoding> {
public:
    uint32_t getId() const override { return makeEncodingId("TEST"); }
    bool canDecodeBackward() const override { return false; }
};

bool isUTF8(uint32_t id) { return id == UTF8EncodingId || id == makeEncodingId("TEST"); }

// Decides which characters may appear in a text of each encoding. UTF-8 takes a lone surrogate
// such as U+D800 here, while UTF-16 does not. UTF-32 takes any value, even 0x110000, and the
// single-byte encodings stop at 0xFF.
bool holds(uint32_t id, char32_t c) {
    if (isUTF8(id)) return c <= 0x10FFFF;
    if (id == UTF16EncodingId) return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    return id == UTF32EncodingId || c <= 0xFF;
}

// Copies the first bytes of each value as it lies in memory, which are the low ones only on a
// little-endian host.
std::string units(std::initializer_list<uint32_t> values, size_t size) {
    std::string bytes;
    for (const uint32_t value : values) bytes.append(reinterpret_cast<const char*>(&value), size);
    return bytes;
}

// Encodes with plain arithmetic, so that the expectation does not come from the library under
// test. The character must be one that holds() accepts, as nothing is checked here. 0xD7C0 is
// 0xD800 minus 0x10000 / 1024, so U+10400 gives 0xD7C0 + 65 = 0xD801, followed by 0xDC00.
std::string encoded(uint32_t id, uint32_t c) {
    if (id == UTF32EncodingId) return units({c}, 4);
    if (id == UTF16EncodingId) return c < 0x10000 ? units({c}, 2) : units({0xD7C0 + c / 1024, 0xDC00 + c % 1024}, 2);
    if (!isUTF8(id) || c < 0x80) return units({c}, 1);
    if (c < 0x800) return units({0xC0 + c / 64, 0x80 + c % 64}, 1);
    if (c < 0x10000) return units({0xE0 + c / 4096, 0x80 + c / 64 % 64, 0x80 + c % 64}, 1);
    return units({0xF0 + c / 262144, 0x80 + c / 4096 % 64, 0x80 + c / 64 % 64, 0x80 + c % 64}, 1);
}

/// What a text becomes when it is written in an encoding.
Text writtenIn(uint32_t id, const Text& text) {
    Text result;
    for (const char32_t c : text) {
        // Latin-1 puts a '?' where the others leave the character out: 'a' and U+20AC become "a?"
        // in Latin-1 and "a" in the code page.
        if (holds(id, c) || id == Latin1EncodingId) result += holds(id, c) ? c : U'?';
    }
    return result;
}

Text charsOf(const String& string) {
    Text text;
    // Walks up to the stored length instead of stopping at zero, because zero is an ordinary
    // character in these texts.
    for (auto at = StringPosition::start; std::ssize(text) < string->getLength();) text += string->nextChar(at);
    return text;
}

/// The characters, and that the string's stored facts agree with its bytes.
void checkString(const String& string, const Text& expected) {
    CHECK(bool(charsOf(string) == expected));
    const auto* data = static_cast<const uint8_t*>(string->getData());
    // Counts anew from the bytes, which ties the stored length to the data and not only to the
    // walk above.
    CHECK(string->getEncoding()->countChars(data, string->getByteLength()) == std::ssize(expected));
    if (string->isTerminated()) CHECK(string->getEncoding()->getTerminatedSize(data + string->getByteLength()) == 0);
}

// One generator feeds all texts and choices, and forManyStrings seeds it anew for each subject. A
// captured seed therefore replays its case, but only as long as the calls to roll keep their
// number and order.
std::mt19937 dice;

int roll(size_t sides) { return static_cast<int>(dice() % sides); }

/// Short and from few characters, so that texts meet. Half are ASCII, which the fast paths take.
Text randomText(uint32_t id, int maxLength) {
    // Holds case pairs in ASCII, in Latin-1 and beyond 16 bits (U+10400 and U+10428), a letter
    // whose lower case is shorter in UTF-8 (U+212A becomes 'k'), and values that only some
    // encodings accept. The four ASCII letters must stay in front, since the choice of 4 below
    // means them.
    constexpr char32_t alphabet[] = {'a',    'b',    'A',    'B',     0,       0xE9,   0xC9,    0xFF,
                                     0x0130, 0x212A, 0x20AC, 0x10400, 0x10428, 0xD800, 0x110000};
    const size_t choices = roll(2) ? 4 : std::size(alphabet);
    Text text;
    for (int length = roll(maxLength + 1); std::ssize(text) < length;) {
        // A character that the encoding cannot hold is rolled again, so the length is still
        // reached. The ASCII letters fit everywhere, which lets the loop end.
        if (const char32_t c = alphabet[roll(choices)]; holds(id, c)) text += c;
    }
    return text;
}

/// Bytes that are no character, and become none together with a character before or after them.
std::string randomJunk(uint32_t id, bool atEnd) {
    const char* const badUTF8[] = {"\x80", "\xC0\x80", "\xE2\x82", "\xF4\x90\x80\x80", "\xFF"};
    if (isUTF8(id)) return badUTF8[roll(std::size(badUTF8))];
    // Two surrogate halves side by side could form a character, so spell keeps a real character
    // between two pieces of junk. Half a unit may only come last, as it would shift all units
    // after it.
    if (id == UTF16EncodingId) return atEnd && roll(2) ? "x" : units({roll(2) ? 0xD800u : 0xDC00u}, 2);
    return id == UTF32EncodingId && atEnd ? "xyz" : "";
}

P<ICharEncoding> randomEncoding() {
    const P<ICharEncoding> all[] = {getUTF8Encoding(),   getUTF16Encoding(),    getUTF32Encoding(),
                                    getLatin1Encoding(), getCodePageEncoding(), CPlainEncoding::newInstance()};
    return all[roll(std::size(all))];
}

/// A string and its model. It may be a slice, and may have invalid bytes between its characters.
class Sample {
public:
    explicit Sample(int maxLength) : Sample(randomEncoding(), maxLength, roll(3) == 0) {}

    // The order of the members matters: text is rolled for id, and bytes_, declared last, is
    // spelled from both.
    uint32_t id;
    Text text;
    String string;

private:
    Sample(const P<ICharEncoding>& encoding, int maxLength, bool asSlice)
        : id(encoding->getId()), text(randomText(id, maxLength)), bytes_((asSlice ? encoded(id, 'a') : "") + spell()) {
        // The string borrows bytes_, so it must not be used once its Sample is gone.
        string = CString::newInstance(bytes_.data(), bytes_.size(), -1, false, encoding.get(), StringMode::Borrow);
        // Skips the extra 'a' that was put in front, which leaves a string that starts inside its
        // buffer.
        if (asSlice) string = string.substring(1);
    }

    // Junk goes before a character or after the last one and is not recorded in text, so the model
    // is the same whether or not the bytes are malformed.
    std::string spell() const {
        const bool malformed = roll(3) == 0;
        std::string bytes;
        for (const char32_t c : text)
            bytes += (malformed && roll(3) == 0 ? randomJunk(id, false) : "") + encoded(id, c);
        return bytes + (malformed && roll(2) ? randomJunk(id, true) : "");
    }

    GuardedBytes bytes_;
};

/// An argument's units with their terminator, which ends at a guard page.
template <class Unit>
class Terminated {
public:
    // The size of the unit alone selects the encoding, so wchar_t means UTF-16 where it has two
    // bytes and UTF-32 where it has four.
    static constexpr uint32_t id = sizeof(Unit) == 1   ? Latin1EncodingId
                                   : sizeof(Unit) == 2 ? UTF16EncodingId
                                                       : UTF32EncodingId;

    // A zero inside would end the argument early while the model still counted the rest, so zeros
    // are taken out first. text is declared before bytes_ and is therefore complete when spell
    // reads it.
    explicit Terminated(int maxLength) : text(withoutZeros(randomText(id, maxLength))), bytes_(spell()) {}
    const Unit* get() const { return reinterpret_cast<const Unit*>(bytes_.data()); }

    Text text;

private:
    static Text withoutZeros(Text text) {
        std::erase(text, 0);
        return text;
    }

    std::string spell() const {
        std::string bytes;
        for (const char32_t c : text + U'\0') bytes += encoded(id, c);
        return bytes;
    }

    GuardedBytes bytes_;
};

/// A string argument, with the same face.
struct Object : Sample {
    using Sample::Sample;
    const IString* get() const { return string.get(); }
};

/// Calls `check(subject, ignoreCase)` for many subjects.
template <class Check>
void forManyStrings(Check check) {
    for (int seed = 0; seed < 800; ++seed) {
        CAPTURE(seed);
        // Has to come before the Sample is built, which already rolls. Seed 20 then gives up to 40
        // characters and exact case, seed 21 up to 9 characters and ignored case.
        dice.seed(seed);
        check(Sample(seed % 10 ? 9 : 40), seed % 2 == 1);
    }
}

/// Calls `check(make)` for the three forms of a text; `make(maxLength)` gives an argument of that form.
template <class Check>
void forEachTextForm(Check check) {
    check([](int maxLength) { return Terminated<wchar_t>(maxLength); });
    check([](int maxLength) { return Terminated<char>(maxLength); });
    check([](int maxLength) { return Object(maxLength); });
}

/// Calls `check(set, members)` for the three forms of a set.
template <class Check>
void forEachSetForm(Check check) {
    // Each character becomes a text of its own in the same order, so an index that a search
    // reports for the set is also the index in members. The temporaries passed below live until
    // this call returns, and so outlast the set.
    const auto with = [&](const auto& argument) {
        Texts members;
        for (const char32_t c : argument.text) members.push_back({c});
        check(CharSet(argument.get()), members);
    };
    with(Terminated<wchar_t>(3));
    with(Terminated<char>(3));
    with(Terminated<CodePoint>(3));
}

/// Calls `check(list, items, make)` for the three forms of a list.
template <class Check>
void forEachListForm(Check check) {
    forEachTextForm([&](auto make) {
        // These must be named variables, because items holds raw pointers taken from them. The
        // null closes the list and is no item of the model.
        const auto a = make(3), b = make(2), c = make(2);
        const decltype(a.get()) items[] = {a.get(), b.get(), c.get(), nullptr};
        check(StringList(items), Texts{a.text, b.text, c.text}, make);
    });
}

// The appended 'a' makes [0] valid when the rolled text is empty. UTF-32 is the encoding that
// admits the whole alphabet.
CodePoint randomChar() { return (randomText(UTF32EncodingId, 3) + U'a')[0]; }

// Maps one character to one, so an index found in folded text is also valid in the original.
Text folded(Text text, bool ignoreCase) {
    if (ignoreCase) std::ranges::transform(text, text.begin(), UnicodeTables::toLower);
    return text;
}

/// The model of every search: a subject, and the texts of which any may match.
struct Model {
    Model(const Sample& subject, const Texts& wanted, bool ignoreCase) : text(folded(subject.text, ignoreCase)) {
        for (const Text& item : wanted) items.push_back(folded(item, ignoreCase));
    }

    struct Found {
        int index = -1, which = -1;
    };

    // Tries the items in list order at each index, so the first one listed wins and not the
    // longest: "ab" with the items "a" and "ab" gives index 0 and which 0. The index may equal the
    // length, where only an empty item matches. A negative start finds nothing.
    Found search(int index, int step, bool emptyMatches = true) const {
        for (; index >= 0 && index <= std::ssize(text); index += step) {
            for (int which = 0; which < std::ssize(items); ++which) {
                const bool counts = emptyMatches || !items[which].empty();
                if (counts && text.substr(index).starts_with(items[which])) return {index, which};
            }
        }
        return {};
    }

    Found first(int from) const { return search(from, 1); }
    // Backwards, -1 means from the end, whereas first(-1) never enters the loop and finds nothing.
    Found last(int upTo) const { return search(upTo == -1 ? std::ssize(text) : upTo, -1); }

    /// The stretches of `original` between the matches, each with the item that ends it.
    std::vector<std::pair<Text, int>> split(const Text& original) const {
        std::vector<std::pair<Text, int>> tokens;
        // Matches are sought in the folded text, but tokens are cut from the original. Empty items
        // are left out, as a match of length 0 would never move from forward. "aaa" split at "aa"
        // gives "" and "a": one token more than matches, and the last has which -1.
        for (int from = 0;;) {
            const auto [index, which] = search(from, 1, false);
            tokens.emplace_back(original.substr(from, index == -1 ? Text::npos : index - from), which);
            if (index == -1) return tokens;
            from = index + std::ssize(items[which]);
        }
    }

    Text text;
    Texts items;
};

// Ranges from -1 up to and including the length, so starts on both edges of the text are tried.
int randomIndex(const Sample& subject) { return roll(subject.text.size() + 2) - 1; }

void checkFound(const Sample& subject, StringPosition found, Model::Found expected, const int32_t* which = nullptr) {
    REQUIRE(found.charIndex == expected.index);
    if (which) CHECK(*which == expected.which);
    if (found.isNone()) {
        CHECK(found == StringPosition::none);
    } else {
        // A right character index could still come with a wrong byte offset, so the rest of the
        // string is read from the position as well.
        checkString(subject.string.substring(found), subject.text.substr(expected.index));
    }
}

// Walks the tokens of the model while `at` carries the progress from call to call, and expects
// null after the last one. count is the number of separators, hence one less than the tokens.
// reportsWhich is false for operations that take a single text and give no item index.
template <class NextToken>
void checkTokens(const Sample& subject, const Model& model, int32_t count, bool reportsWhich, NextToken nextToken) {
    const auto tokens = model.split(subject.text);
    CHECK(count == std::ssize(tokens) - 1);
    auto at = StringPosition::start;
    // Neither an index nor the -1 of no match, so an operation that leaves it untouched on the
    // first call is noticed.
    int32_t which = -2;
    for (const auto& [text, delimiter] : tokens) {
        const P<IString> token = nextToken(at, &which);
        REQUIRE(token);
        checkString(token, text);
        if (reportsWhich) CHECK(which == delimiter);
    }
    CHECK(!nextToken(at, &which));
}

/// An edit keeps the subject's encoding, unless that cannot hold the new text.
uint32_t encodingAfterEdit(const Sample& subject, const Text& inserted) {
    // Compares lengths, so only a dropped character forces UTF-8. Inserting U+20AC into a code
    // page text moves the result to UTF-8, while Latin-1 turns it into '?', which keeps the length
    // and thus the encoding.
    return writtenIn(subject.id, inserted).size() == inserted.size() ? subject.id : UTF8EncodingId;
}

/// Removing a character between two stretches of invalid bytes may join them into a new one.
bool hasJunk(const Sample& subject) {
    size_t size = 0;
    for (const char32_t c : subject.text) size += encoded(subject.id, c).size();
    return size != static_cast<size_t>(subject.string->getByteLength());
}

// kept holds the pieces around the insertions, so n pieces call for n - 1 copies of inserted. Even
// UTF-8 may drop a character such as 0x110000, which is why the copies go through writtenIn again.
void checkEdit(const Sample& subject, const String& result, const Texts& kept, const Text& inserted) {
    const uint32_t id = encodingAfterEdit(subject, inserted);
    CHECK(result->getEncodingId() == id);
    CHECK(result->isTerminated());
    Text expected = kept[0];
    for (size_t i = 1; i < kept.size(); ++i) expected += writtenIn(id, inserted) + kept[i];
    // If junk may have joined across a gap, the result is compared with its own characters, which
    // still checks its stored facts.
    checkString(result, hasJunk(subject) && writtenIn(id, inserted).empty() ? charsOf(result) : expected);
}

void checkReplaced(const Sample& subject, const String& result, const Model& model, const Text& with) {
    Texts kept;
    for (const auto& token : model.split(subject.text)) kept.push_back(token.first);
    if (kept.size() == 1) {
        // Without a match the very same object must come back, not an equal copy.
        CHECK(result.get() == subject.string.get());
    } else {
        checkEdit(subject, result, kept, with);
    }
}

}  // namespace

// Calls an operation of the subject, or its ignore-case twin.
#define TWIN(operation, ...) \
    (ignoreCase ? subject.string->operation##IgnoreCase(__VA_ARGS__) : subject.string->operation(__VA_ARGS__))

TEST_CASE("walking, slicing and hashing see the characters, whatever stands between them") {
    forManyStrings([](const Sample& subject, bool) {
        const String& string = subject.string;
        checkString(string, subject.text);
        checkString(string->toTerminated(), subject.text);

        const int from = roll(subject.text.size() + 1), count = roll(subject.text.size() - from + 1);
        checkString(string.substring(from, from + count), subject.text.substr(from, count));
        CHECK(string->advance(string->positionOf(from), count) == string->positionOf(from + count));
        CHECK(string->advance(string->positionOf(from + count), -count) == string->positionOf(from));
        // from may be the length, where std::u32string yields zero, and both getters must do the
        // same.
        CHECK(string->getChar(from) == subject.text[from]);
        CHECK(string->getCharChecked(from) == subject.text[from]);

        if (string->canIterateBackward()) {
            StringPosition at{string->getLength(), string->getByteLength()};
            for (size_t i = subject.text.size(); i-- > 0;) CHECK(string->previousChar(at) == subject.text[i]);
            CHECK(string->previousChar(at) == 0);
        }

        uint32_t hash = 0;
        // Runs over code points, so equal texts hash alike in every encoding. The mask of 28 bits
        // keeps the shift by 3 within 32 bits. "ab" gives 97 first, and then 776 ^ (24 ^ 98) =
        // 882.
        for (const char32_t c : subject.text) hash = (hash & 0x0FFFFFFF) << 3 ^ ((hash >> 2 ^ c) & 0x7FFFFFFF);
        CHECK(string->hashCode() == hash);
    });
}

TEST_CASE("a conversion keeps every character that its encoding can hold") {
    forManyStrings([](const Sample& subject, bool) {
        const std::pair<String (*)(const String&), uint32_t> conversions[] = {{toUTF8, UTF8EncodingId},
                                                                              {toUTF16, UTF16EncodingId},
                                                                              {toLatin1, Latin1EncodingId},
                                                                              {toCodePage, CodePageEncodingId}};
        for (const auto& [convert, id] : conversions) {
            const String result = convert(subject.string);
            CHECK(result->hasEncodingId(id));
            CHECK(result->isTerminated());
            checkString(result, writtenIn(id, subject.text));
        }
    });
}

TEST_CASE("comparisons order code points") {
    forManyStrings([](const Sample& subject, bool ignoreCase) {
        forEachTextForm([&](auto make) {
            const auto argument = make(3);
            const int from = randomIndex(subject), limit = roll(5) - 1;
            const Text whole = folded(subject.text, ignoreCase), other = folded(argument.text, ignoreCase);
            // A start of -1 compares as an empty text, so only an empty argument can match it in
            // full.
            const Text rest = from == -1 ? Text() : whole.substr(from);
            // A limit of -1 becomes the largest size_t, so substr takes everything. A limit of 0
            // leaves two empty texts, which are equal.
            const int order = rest.substr(0, limit).compare(other.substr(0, limit));

            CHECK(TWIN(compare, argument.get(), from, limit) == (order > 0) - (order < 0));
            CHECK(TWIN(equals, argument.get(), from, limit) == (order == 0));
            CHECK(TWIN(startsWith, argument.get(), from) == rest.starts_with(other));
            CHECK(TWIN(endsWith, argument.get()) == whole.ends_with(other));
        });
        CHECK(TWIN(equals, subject.string->toTerminated()));
    });
}

TEST_CASE("searches find the first and the last match") {
    forManyStrings([](const Sample& subject, bool ignoreCase) {
        const int at = randomIndex(subject);
        int32_t which = -2;
        const auto checkText = [&](auto argument, const Text& text) {
            const Model model(subject, {text}, ignoreCase);
            checkFound(subject, TWIN(find, argument, at), model.first(at));
            checkFound(subject, TWIN(findLast, argument, at), model.last(at));
        };
        const CodePoint c = randomChar();
        checkText(c, {c});
        forEachTextForm([&](auto make) {
            const auto argument = make(3);
            checkText(argument.get(), argument.text);
        });
        forEachSetForm([&](const auto& set, const Texts& members) {
            const Model model(subject, members, ignoreCase);
            checkFound(subject, TWIN(findFirstOf, set, at, &which), model.first(at), &which);
            checkFound(subject, TWIN(findLastOf, set, at, &which), model.last(at), &which);
        });
        forEachListForm([&](const auto& list, const Texts& items, auto) {
            const Model model(subject, items, ignoreCase);
            checkFound(subject, TWIN(findAny, list, at, &which), model.first(at), &which);
            checkFound(subject, TWIN(findLastAny, list, at, &which), model.last(at), &which);
        });
    });
}

TEST_CASE("tokens and counts split at matches that do not overlap") {
    forManyStrings([](const Sample& subject, bool ignoreCase) {
        const auto checkText = [&](auto argument, const Text& text) {
            checkTokens(subject, Model(subject, {text}, ignoreCase), TWIN(count, argument), false,
                        [&](StringPosition& at, int32_t*) { return TWIN(nextToken, at, argument); });
        };
        const CodePoint c = randomChar();
        checkText(c, {c});
        forEachTextForm([&](auto make) {
            const auto argument = make(2);
            checkText(argument.get(), argument.text);
        });
        forEachSetForm([&](const auto& set, const Texts& members) {
            checkTokens(subject, Model(subject, members, ignoreCase), TWIN(countOf, set), true,
                        [&](StringPosition& at, int32_t* which) { return TWIN(nextTokenOf, at, set, which); });
        });
        forEachListForm([&](const auto& list, const Texts& items, auto) {
            checkTokens(subject, Model(subject, items, ignoreCase), TWIN(countAny, list), true,
                        [&](StringPosition& at, int32_t* which) { return TWIN(nextTokenAny, at, list, which); });
        });
    });
}

TEST_CASE("splicing puts a text in place of a stretch") {
    forManyStrings([](const Sample& subject, bool) {
        forEachTextForm([&](auto make) {
            const auto argument = make(3);
            const Text& text = subject.text;
            // count ranges from -1, which stands for everything up to the end, to the number of
            // characters left after `at`.
            const int at = roll(text.size() + 1), count = roll(text.size() - at + 2) - 1;
            checkEdit(subject, subject.string->append(argument.get()), {text, {}}, argument.text);
            checkEdit(subject, subject.string->prepend(argument.get()), {{}, text}, argument.text);
            checkEdit(subject, subject.string->replaceRange(at, count, argument.get()),
                      {text.substr(0, at), count == -1 ? Text() : text.substr(at + count)}, argument.text);
        });
    });
}

TEST_CASE("replacing changes every match, and nothing else") {
    forManyStrings([](const Sample& subject, bool ignoreCase) {
        const auto check = [&](const String& result, const Texts& wanted, const Text& with) {
            checkReplaced(subject, result, Model(subject, wanted, ignoreCase), with);
        };
        const CodePoint c = randomChar(), other = randomChar();
        check(TWIN(replace, c, other), {{c}}, {other});
        forEachTextForm([&](auto make) {
            const auto what = make(2), with = make(3);
            check(TWIN(replace, what.get(), with.get()), {what.text}, with.text);
        });
        forEachSetForm([&](const auto& set, const Texts& members) {
            const Sample with(3);
            check(TWIN(replaceAnyOf, set, with.string), members, with.text);
            check(TWIN(replaceAnyOf, set, other), members, {other});
        });
        forEachListForm([&](const auto& list, const Texts& items, auto make) {
            const auto with = make(3);
            check(TWIN(replaceAny, list, with.get()), items, with.text);
        });
    });
}

TEST_CASE("trimming takes members off the ends, and keeps the encoding") {
    forManyStrings([](const Sample& subject, bool ignoreCase) {
        const auto check = [&](const auto& argument, const Texts& members) {
            Text set;
            for (const Text& member : members) set += folded(member, ignoreCase);
            const Text text = folded(subject.text, ignoreCase);
            // If every character is a member, start is clamped to the size and end is npos + 1,
            // which wraps to 0. For "aaa", end - start then wraps to a huge count, but substr(3,
            // ...) still returns an empty text.
            const size_t start = std::min(text.find_first_not_of(set), text.size()),
                         end = text.find_last_not_of(set) + 1;

            checkString(TWIN(trim, argument), subject.text.substr(start, end - start));
            checkString(TWIN(trimStart, argument), subject.text.substr(start));
            checkString(TWIN(trimEnd, argument), subject.text.substr(0, end));
            CHECK(TWIN(trim, argument)->hasEncodingId(subject.id));
        };
        const CodePoint c = randomChar();
        check(c, {{c}});
        forEachSetForm(check);
    });
}

TEST_CASE("case mapping maps each character that the encoding can hold") {
    forManyStrings([](const Sample& subject, bool lower) {
        Text mapped;
        for (const char32_t c : subject.text) {
            const char32_t target = lower ? UnicodeTables::toLower(c) : UnicodeTables::toUpper(c);
            // The upper case of U+00FF is U+0178, beyond one byte. The code page then keeps the
            // original, Latin-1 gets a '?' from writtenIn below, and the Unicode encodings take
            // the new character.
            mapped += subject.id == CodePageEncodingId && target > 0xFF ? c : target;
        }
        const String result = lower ? subject.string->toLowerCase() : subject.string->toUpperCase();
        checkString(result, writtenIn(subject.id, mapped));
        CHECK(result->hasEncodingId(subject.id));
        // Demands both directions: the same object if no character changes, and a new one as soon
        // as one does.
        CHECK((result.get() == subject.string.get()) == (mapped == subject.text));
    });
}
