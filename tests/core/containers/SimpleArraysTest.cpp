/*
 * Checks the growable block that underlies simple arrays, and the listener list whose entries may
 * be weak or strong. For the block, tables of changes pin the capacity, the contents and the
 * number of references held, also when an element's destructor calls back into the store. For the
 * list, a walk is run with a body that adds or removes listeners or destroys the list. Both parts
 * use letters whose reference counts or destructors show when an element is released.
 */
#include <kova/core/containers/TFrailArray.h>

#include <support/Letters.h>
#include <support/Test.h>

#include <climits>

using namespace kova;
using namespace kova::test;

namespace {

using Store = TCleaningSimpleArray<P<IBase>>;
using Listeners = TFrailArray<IBase>;

std::string contents(const Store& store) {
    std::string letters;
    for (int32_t i = 0; i < store.getCount(); ++i) letters += Letter::of(store[i].get());
    return letters;
}

/// The letters that a walk meets. `onMeeting` runs as the body of the loop.
std::string met(
    const Listeners::Walk& walk, const std::function<void(char)>& onMeeting = [](char) {}) {
    std::string letters;
    for (const auto& listener : walk) {
        letters += Letter::of(listener.get());
        // The letter is noted before the callback runs, since the callback may remove the listener
        // or destroy the list.
        onMeeting(letters.back());
    }
    return letters;
}

}  // namespace

TEST_CASE("the capacity grows by the fixed step, or by what is needed") {
    // Ten slots are full when the gap is asked for. A step of 3 gives 13 for one more element, but
    // 35 when 25 are needed; a step of zero or less gives 20, twice the old size; a gap of 0
    // leaves the 10 alone.
    const struct {
        int32_t step, gap, expected;
    } cases[] = {{10, 1, 20}, {3, 1, 13}, {0, 1, 20}, {-5, 1, 20}, {3, 25, 35}, {3, 0, 10}};
    for (auto [step, gap, expected] : cases) {
        TSimpleArray<P<IBase>> array(step);
        CHECK(array.getCapacity() == 0);
        // Filling the capacity exactly makes the next gap the first one that has to grow the
        // block.
        array.setCapacity(10);
        array.insertGap(0, 10);
        array.insertGap(4, gap);
        CHECK(array.getCapacity() == expected);
        CHECK(array.getCount() == 10 + gap);
    }
}

TEST_CASE_FIXTURE(Letters, "the store holds exactly one reference for each element that it shows") {
    // A range move takes the target, the source and the length. Moving three from 0 to 1 turns
    // "abcd" into "aabc": d is overwritten and must be released, while a now stands twice and
    // needs a second reference.
    const struct {
        const char* expected;
        std::function<void(Store&)> change;
    } cases[] = {
        {"ab", [](Store& s) { s.setCapacity(2); }},
        {"", [](Store& s) { s.setCapacity(0); }},
        {"abcd", [](Store& s) { s.setCapacity(50); }},
        {"bcd", [](Store& s) { s.removeAt(0); }},
        {"a", [](Store& s) { s.setSize(1); }},
        {"a--", [](Store& s) { s.setSize(1), s.setSize(3); }},
        {"", [](Store& s) { s.clear(); }},
        {"abcd--", [](Store& s) { s.insertGap(4, 2); }},
        {"aabc", [](Store& s) { s.moveRange(1, 0, 3); }},
        {"bcdd", [](Store& s) { s.moveRange(0, 1, 3); }},
        {"abcd", [](Store& s) { s.moveRange(4, 0, 4), s.releaseVacated(INT_MAX); }},
        // Each of these reallocates while its argument lies in the old block.
        {"abcda", [](Store& s) { s.append(s[0]); }},
        {"adbcd", [](Store& s) { s.insertBefore(s[1], s[3]); }},
    };
    for (const auto& [expected, change] : cases) {
        INFO(std::string(expected));
        // With a step of 4 the four letters fill the block, so that one more element forces a
        // reallocation.
        Store store(4);
        for (const char letter : {'a', 'b', 'c', 'd'}) store.append(item(letter));
        change(store);
        const std::string actual = contents(store);
        CHECK(actual == expected);
        for (const char letter : {'a', 'b', 'c', 'd'}) {
            // One reference is the fixture's. Anything above the visible places is a leak,
            // anything below would be released too early.
            CHECK(referenceCount(item(letter)) == 1 + std::ranges::count(actual, letter));
        }
    }
}

TEST_CASE_FIXTURE(Letters, "a range outside the block is refused") {
    Store store(2);
    store.append(item('a'));
    // The store has one element and room for two. The calls with INT_MAX would overflow if
    // position and length were just added, and must be refused rather than wrap round to a small
    // number.
    const std::function<void()> calls[] = {
        [&] { store.setCapacity(-1); },     [&] { store.insertGap(2, 1); },
        [&] { store.insertGap(0, -1); },    [&] { store.insertGap(0, INT_MAX); },
        [&] { store.moveRange(0, 1, 2); },  [&] { store.moveRange(-1, 0, 1); },
        [&] { store.moveRange(0, -1, 1); }, [&] { store.moveRange(INT_MAX, 0, 1); },
    };
    for (const auto& call : calls) CHECK_THROWS_AS(call(), CInvalidArgError);
    CHECK(contents(store) == "a");
    // The capacity is unchanged, so the refusal comes before any reallocation.
    CHECK(store.getCapacity() == 2);
}

TEST_CASE_FIXTURE(Letters, "the destructor of a removed element may use the store") {
    const struct {
        const char* expected;
        std::function<void(Store&)> remove;
    } cases[] = {{"bxyz", [](Store& s) { s.removeAt(0); }}, {"xyz", [](Store& s) { s.clear(); }}, {"xyz", [](Store& s) {
                                                                                                       s.setCapacity(0);
                                                                                                   }}};
    for (const auto& [expected, remove] : cases) {
        Store store(2);
        // The store holds the only reference, so removing the letter runs this at once, in the
        // middle of the store's own operation. Three appends to a store with room for two also
        // force it to grow there. The results show that the store is already in order by then: b
        // has moved up, or the store is empty, before x, y and z arrive.
        store.append(Letter::newInstance('a', [&] {
            for (const char letter : {'x', 'y', 'z'}) store.append(item(letter));
        }));
        store.append(item('b'));
        remove(store);
        CHECK(contents(store) == expected);
    }
}

TEST_CASE_FIXTURE(Letters, "a listener list counts its strong entries only") {
    {
        Listeners listeners;
        listeners.add(item('w'));
        listeners.addStrong(item('s'));
        // The same listener is entered twice, and only the strong entry adds a reference.
        listeners.add(item('s'));
        listeners.addStrong(item('t'));
        CHECK(referenceCount(item('w')) == 1);
        CHECK(referenceCount(item('s')) == 2);

        // What the list hands out is a counted reference, even for a weak entry.
        const auto held = listeners.get(0);
        CHECK(referenceCount(item('w')) == 2);

        CHECK(listeners.remove(item('s')));
        CHECK_FALSE(listeners.remove(item('x')));
        // One removal takes out one entry, the older and strong one, so its reference goes while
        // the weak entry is still met.
        CHECK(referenceCount(item('s')) == 1);
        CHECK(met(listeners.oldestFirst()) == "wst");
        CHECK_THROWS_AS(listeners.get(3), CInvalidArgError);
    }
    for (const char letter : {'w', 's', 't'}) CHECK(referenceCount(item(letter)) == 1);
}

TEST_CASE_FIXTURE(Letters, "a listener may change the list during a walk") {
    // On meeting `trigger`, the letters of `removed` go and those of `added` come.
    const struct {
        bool newestFirst;
        char trigger;
        std::string removed, added, expected;
    } cases[] = {
        {true, 'd', "", "", "dcba"},    {true, 'c', "c", "", "dcba"}, {true, 'd', "dcb", "", "da"},
        {true, 'd', "abcd", "", "d"},   {true, 'c', "", "x", "dcba"}, {false, 'a', "", "", "abcd"},
        {false, 'b', "", "x", "abcdx"}, {false, 'a', "cd", "", "ab"},
    };
    for (const auto& c : cases) {
        Listeners listeners;
        // The null entries are passed over, as none of the expected results has a dash.
        for (const char letter : {'a', '-', 'b', 'c', 'd', '-'}) listeners.add(item(letter));
        const auto change = [&](char letter) {
            if (letter != c.trigger) return;
            for (const char gone : c.removed) listeners.remove(item(gone));
            for (const char come : c.added) listeners.add(item(come));
        };
        CHECK(met(c.newestFirst ? listeners.newestFirst() : listeners.oldestFirst(), change) == c.expected);
    }
    CHECK(met(Listeners().newestFirst()).empty());
}

TEST_CASE_FIXTURE(Letters, "a listener outlives its own call, even if that destroys the list") {
    bool destroyed = false;
    P<Listeners> listeners = Listeners::newInstance();
    listeners->add(item('a'));
    // The list owns the only lasting reference to b, so destroying the list would destroy b too,
    // if the walk did not hold it during its call.
    listeners->addStrong(Letter::newInstance('b', [&] { destroyed = true; }).get());
    const auto destroyList = [&](char) {
        listeners = nullptr;
        CHECK_FALSE(destroyed);
    };
    // The fixture still holds a, yet the walk does not reach it: with the list gone the walk ends
    // after b.
    CHECK(met(listeners->newestFirst(), destroyList) == "b");
    CHECK(destroyed);
}
