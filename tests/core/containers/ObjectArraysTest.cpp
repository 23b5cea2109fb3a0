/*
 * Checks the mutable and the const object array, mostly through tables that give the letters
 * before a change, the change, and the letters after it. A shared helper builds the array, applies
 * the change and compares both contents and reference counts, so a leaked or doubly released
 * element fails along with a misplaced one. Further tests cover sources that are the array itself,
 * sources that fail midway, refused arguments, and sorting with comparisons that may throw. A dash
 * stands for null in the spelled contents.
 */
#include <kova/core/containers/CArray.h>
#include <kova/core/containers/CConstArray.h>
#include <kova/core/containers/CMultiEnum.h>

#include <support/Letters.h>
#include <support/Test.h>

#include <random>

using namespace kova;
using namespace kova::test;

namespace {

/// Hides the count of another enumerator.
class Uncounted : public TObject<Uncounted>, public virtual IEnum {
public:
    explicit Uncounted(P<IEnum> source) : source_(std::move(source)) {}
    bool hasNext() const override { return source_->hasNext(); }
    // With -1 the array cannot open a gap of the right size beforehand, so it has to take another
    // path than for a counted source.
    int32_t getCount() const override { return -1; }
    void reset() override { source_->reset(); }
    P<IBase> next() override { return source_->next(); }

private:
    P<IEnum> source_;
};

P<IEnum> uncounted(P<IEnum> source) { return Uncounted::newInstance(std::move(source)); }

// One row of a table. The change gets the array by reference, so a lambda that takes one of the
// interfaces fits as well.
template <class Array>
struct Change {
    std::string before, after;
    std::function<void(Array&)> apply;
};

// Runs each row on a new array, so that rows cannot influence one another.
template <class Array>
void checkChanges(Letters& letters, std::initializer_list<Change<Array>> changes) {
    for (const auto& change : changes) {
        // The index comes from the distance to the first row, as the rows carry no names.
        INFO("case ", &change - changes.begin(), " on ", change.before);
        Array array;
        for (const char letter : change.before) array.add(letters.item(letter));
        change.apply(array);
        CHECK(spell(array.getConstEnum()) == change.after);
        CHECK(array.isEmpty() == change.after.empty());
        // The fixture holds one reference and the array one for each place where the letter
        // stands: "aabcbc" has two, so three are expected.
        CHECK(referenceCount(letters.item('a')) == 1 + std::ranges::count(change.after, 'a'));
    }
}

}  // namespace

TEST_CASE_TEMPLATE("an array inserts, moves and removes by identity", Array, CArray, CConstArray) {
    Letters l;
    // The first argument of a move is the target and the second the source, and the target is
    // counted while the element is still in place. So moving from 0 to 2 turns "abc" into "bac",
    // and a target equal to the source or one past it changes nothing. An index of -1 means the
    // end, as does an anchor that is not found. A removal takes the first match for each element
    // delivered: "aba" loses one a to "az" and both to "aa".
    checkChanges<Array>(l, {
                               {"ab", "axb", [&](Array& a) { a.insert(1, l.item('x')); }},
                               {"ab", "abx", [&](Array& a) { a.insert(-1, l.item('x')); }},
                               {"abb", "axbb", [&](Array& a) { a.insertBefore(l.item('b'), l.item('x')); }},
                               {"ab", "abx", [&](Array& a) { a.insertBefore(l.item('y'), l.item('x')); }},
                               {"abc", "cab", [&](Array& a) { a.move(0, 2); }},
                               {"abc", "bca", [&](Array& a) { a.move(3, 0); }},
                               {"abc", "bac", [&](Array& a) { a.move(2, 0); }},
                               {"abc", "abc", [&](Array& a) { a.move(1, 1), a.move(2, 1); }},
                               {"ab", "ba", [&](Array& a) { a.insertOrMove(-1, l.item('a')); }},
                               {"ab", "xab", [&](Array& a) { a.insertOrMove(0, l.item('x')); }},
                               {"ab", "xb", [&](Array& a) { a.set(0, l.item('x')); }},
                               {"a", "a--", [&](Array& a) { a.setSize(3); }},
                               {"aba", "ba", [&](Array& a) { CHECK(a.remove(l.item('a'))); }},
                               {"aba", "aba", [&](Array& a) { CHECK_FALSE(a.remove(Letter::newInstance('a').get())); }},
                               {"abc", "ac", [&](Array& a) { a.removeAt(1), a.trim(); }},
                               {"abc", "", [&](Array& a) { a.removeAllElements(); }},
                               {"a", "axy", [&](Array& a) { a.addAll(l.enumOf("xy").get()); }},
                               {"abc", "axybc", [&](Array& a) { a.insertAll(1, l.enumOf("xy").get()); }},
                               {"abc", "axybc", [&](Array& a) { a.insertAll(1, uncounted(l.enumOf("xy")).get()); }},
                               {"abc", "ax-ybc", [&](Array& a) { a.insertAll(1, l.arrayOf("x-y").get()); }},
                               {"ab", "axyb", [&](Array& a) { a.insertAllBefore(l.item('b'), l.enumOf("xy").get()); }},
                               {"ab", "abxy", [&](Array& a) { a.insertAllBefore(l.item('z'), l.arrayOf("xy").get()); }},
                               {"aba", "ba", [&](Array& a) { a.removeAll(l.enumOf("az").get()); }},
                               {"aba", "b", [&](Array& a) { a.removeAll(l.enumOf("aa").get()); }},
                           });
}

TEST_CASE_TEMPLATE("an array finds an element by identity", Array, CArray, CConstArray) {
    Letters l;
    Array array;
    array.addAll(l.enumOf("aba").get());
    CHECK(array.indexOf(l.item('a')) == 0);
    CHECK(array.indexOf(1, l.item('a')) == 2);
    // A start past the end finds nothing and is no error, unlike a negative one.
    CHECK(array.indexOf(7, l.item('a')) == -1);
    CHECK(array.get(1) == l.item('b'));
    // Null counts as an element like others: it is found only once it has been added.
    CHECK_FALSE(array.contains(nullptr));
    array.add(nullptr);
    CHECK(array.contains(nullptr));
}

TEST_CASE_FIXTURE(Letters, "an array that is its own source counts as a copy") {
    // Hides the array one level deeper, behind two enumerators that both read it. An array that
    // looked only at its direct source would miss this.
    const auto twice = [](IArray& array) {
        const auto both = CMultiEnum::newInstance();
        both->add(array.getEnum().get());
        both->add(array.getEnum().get());
        return both;
    };
    // Enumerators follow their array, so without a copy an append would feed itself without end.
    // An insertion would shift what is still to be read: "abc" at 1 must give a, then abc, then
    // bc. A removal would skip: once a is gone, the second place holds c, and "abcd" would end as
    // "bd".
    checkChanges<CArray>(*this, {
                                    {"ab", "abab", [](IArray& a) { a.addAll(&a); }},
                                    {"ab", "abab", [](IArray& a) { a.addAll(uncounted(a.getEnum()).get()); }},
                                    {"ab", "ababab", [&](IArray& a) { a.addAll(twice(a).get()); }},
                                    {"abc", "aabcbc", [](IArray& a) { a.insertAll(1, &a); }},
                                    {"abc", "aabcbc", [](IArray& a) { a.insertAll(1, a.getEnum().get()); }},
                                    {"abc", "cbaabc", [](IArray& a) { a.insertAll(0, a.getReverseEnum().get()); }},
                                    {"abc", "aabcbc", [](IArray& a) { a.insertAllBefore(a.get(1), &a); }},
                                    {"abab", "", [](IArray& a) { a.removeAll(&a); }},
                                    {"abcd", "", [](IArray& a) { a.removeAll(a.getEnum().get()); }},
                                });
    // The const array has an enumerator type of its own, so its self-reference is checked
    // separately.
    checkChanges<CConstArray>(*this, {
                                         {"abc", "aabcbc", [](IConstArray& a) { a.insertAllBefore(a.get(1), &a); }},
                                         {"abcd", "", [](IConstArray& a) { a.removeAll(a.getConstEnum().get()); }},
                                     });
}

TEST_CASE_FIXTURE(Letters, "a partly used enumerator fails, and leaves nulls for what it could not deliver") {
    const P<IArray> array = arrayOf("abc");
    const P<IEnum> source = enumOf("xyz");
    // One element is used up, but the gap is still opened for three. Only y and z arrive, the
    // third request throws, and the last slot keeps its null.
    source->next();
    CHECK_THROWS_AS(array->insertAll(1, source.get()), CEndOfEnumError);
    CHECK(spell(array->getEnum()) == "ayz-bc");
}

TEST_CASE_FIXTURE(Letters, "a bad argument changes neither the array nor the source") {
    const P<IArray> a = arrayOf("ab");
    const P<IEnum> source = enumOf("xy");
    // With two elements, 0 and 1 are valid for access, 0 to 2 and -1 for insertion. An index out
    // of range is refused whether or not the element to be inserted or moved is already there. The
    // casts on the null pointers choose between the enumerator and the array overload.
    const std::function<void()> calls[] = {
        [&] { a->get(2); },
        [&] { a->get(-1); },
        [&] { a->set(2, item('x')); },
        [&] { a->insert(3, item('x')); },
        [&] { a->insert(-2, item('x')); },
        [&] { a->insertOrMove(3, item('a')); },
        [&] { a->insertOrMove(3, item('x')); },
        [&] { a->insertAll(3, source.get()); },
        [&] { a->insertAll(-2, a.get()); },
        [&] { a->removeAt(2); },
        [&] { a->move(3, 0); },
        [&] { a->move(0, 2); },
        [&] { a->indexOf(-1, item('a')); },
        [&] { a->setSize(-1); },
        [&] { a->addAll(static_cast<IEnum*>(nullptr)); },
        [&] { a->addAll(static_cast<IArray*>(nullptr)); },
        [&] { a->removeAll(static_cast<IEnum*>(nullptr)); },
        [&] { a->removeAll(static_cast<IArray*>(nullptr)); },
        [&] { a->sort(nullptr, nullptr); },
    };
    for (const auto& call : calls) CHECK_THROWS_AS(call(), CInvalidArgError);
    CHECK(spell(a->getEnum()) == "ab");
    // The source still delivers both letters, so the refused insertion had not even begun to read
    // it.
    CHECK(spell(source) == "xy");
}

TEST_CASE_TEMPLATE("sorting puts null lowest, and equal elements where the heap leaves them", Array, CArray,
                   CConstArray) {
    Letters l;
    const auto ascending = [](Array& a) { a.sort(true); };
    const auto descending = [](Array& a) { a.sort(false); };
    // Null ranks below the letters, so it comes first when ascending and last when descending, and
    // is not simply pushed to one end.
    checkChanges<Array>(l, {{"", "", ascending},
                            {"eadbc", "abcde", ascending},
                            {"c-a-b", "--abc", ascending},
                            {"c-a-b", "cba--", descending},
                            {"xX", "Xx", ascending},
                            {"baB", "aBb", ascending}});
}

TEST_CASE_FIXTURE(Letters, "a caller's comparison sorts an array of any size") {
    const CompareFunction byCode = [](const PC<IBase>* first, const PC<IBase>* second, void* sign) {
        // The caller's pointer arrives unchanged as the third argument. A sign of -1 turns the
        // order around, which is why the expectation is sorted with the greater-than comparison.
        return *static_cast<int*>(sign) * (Letter::of(first->get()) - Letter::of(second->get()));
    };
    // The fixed seed gives the same letters on each run, so a failure can be repeated.
    std::mt19937 random(1);
    int sign = -1;
    // The body runs for sizes 0 to 69, with one letter more each time. The longer rounds are
    // certain to hold duplicates, as there are only 26 letters.
    for (std::string letters; letters.size() < 70; letters += static_cast<char>('a' + random() % 26)) {
        // The round before left the letters sorted, so without the shuffle nearly ordered input
        // would be tested.
        std::ranges::shuffle(letters, random);
        const P<IArray> array = arrayOf(letters);
        array->sort(byCode, &sign);
        std::ranges::sort(letters, std::greater());
        CHECK(spell(array->getEnum()) == letters);
    }
}

TEST_CASE_FIXTURE(Letters, "a comparison that throws loses no element") {
    const CompareFunction failing = [](const PC<IBase>* first, const PC<IBase>* second, void* remaining) {
        // The old value is compared, so 0 throws on the first comparison and 9 on the tenth. The
        // check below relies on sorting these seven letters taking at least ten comparisons.
        if ((*static_cast<int*>(remaining))-- == 0) throw CError();
        return Letter::of(first->get()) - Letter::of(second->get());
    };
    for (int allowed = 0; allowed < 10; ++allowed) {
        const P<IArray> array = arrayOf("agbfced");
        int remaining = allowed;
        CHECK_THROWS_AS(array->sort(failing, &remaining), CError);
        // Any order will do after a failure, but each letter must be there exactly once: an
        // element held outside the array at the moment of the throw has to be put back.
        CHECK(std::ranges::is_permutation(spell(array->getEnum()), std::string("abcdefg")));
    }

    const P<IArray> array = arrayOf("a");
    // Two elements are needed to force a comparison. The inner array cannot be cast to the
    // comparable interface, which the sort without a caller's function requires.
    array->insert(0, createArray().get());
    CHECK(descriptionOf<CCastError>([&] { array->sort(); }) ==
          "Error casting a 'class kova::CArray' object to 'class kova::IComparable'.");
}
