/*
 * Checks the contract that the enumerators share: elements in order, a total count or -1 for
 * unknown, an error that names the class when read past the end, and a fresh start after a reset.
 * Array enumerators are read while their array changes or after the caller has let go of it. Multi
 * enumerators chain several sources, and are tested in a plain and a const variant through the
 * same templates. In the spelled results a dash stands for null.
 */
#include <kova/core/containers/CMultiEnum.h>
#include <kova/core/containers/IConstArray.h>
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/values/CValueList.h>

#include <support/Letters.h>
#include <support/Test.h>

using namespace kova;
using namespace kova::test;

namespace {

// Builds the whole message, so that the comparisons also pin the class name and the final full
// stop.
std::string invalidState(const std::string& className, const std::string& reason) {
    return "The object is in an invalid state (object: class kova::" + className + " object): " + reason + ".";
}

}  // namespace

TEST_CASE_FIXTURE(Letters, "an enumerator delivers its elements, names itself at their end, and can start again") {
    P<IArray> array = arrayOf("a-c");
    P<IConstArray> constArray = createConstArray();
    constArray->insertAll(0, array.get());
    const struct {
        P<IConstEnum> source;
        std::string className, expected;
    } cases[] = {
        {array->getEnum(), "CArray::CEnum", "a-c"},
        {array->getConstEnum(), "CArray::CConstEnum", "a-c"},
        {array->getReverseEnum(), "CArray::CEnum", "c-a"},
        {array->getReverseConstEnum(), "CArray::CConstEnum", "c-a"},
        {constArray->getConstEnum(), "CConstArray::CConstEnum", "a-c"},
        {createArray()->getReverseEnum(), "CArray::CEnum", ""},
        {createEmptyEnum(), "CEmptyEnum", ""},
    };
    // From here on the enumerators alone must keep alive what they read.
    array = nullptr;
    constArray = nullptr;

    for (const auto& c : cases) {
        CHECK(spell(c.source) == c.expected);
        // The enumerator has just been drained, so the count is the total and not what remains:
        // still 3 for "a-c".
        CHECK(c.source->getCount() == std::ssize(c.expected));
        CHECK(descriptionOf<CEndOfEnumError>([&] { c.source->next(); }) ==
              invalidState(c.className, "end of enumeration already reached"));
        c.source->reset();
        CHECK(spell(c.source) == c.expected);
    }
}

TEST_CASE_FIXTURE(Letters, "an enumerator follows the changes of its array") {
    const P<IArray> array = arrayOf("abc");
    const P<IEnum> forward = array->getEnum();
    const P<IEnum> reverse = array->getReverseEnum();
    CHECK(spell(forward) == "abc");
    CHECK_THROWS_AS(forward->next(), CEndOfEnumError);
    // Reaching the end is not final: the new element lies just where the forward enumerator
    // stopped, so it delivers d alone.
    array->add(item('d'));
    CHECK(spell(forward) == "d");

    // The reverse enumerator was made when the array had three elements and has not moved since.
    // With two left its place lies past the end, and it reports no more elements until a reset
    // takes it to the new last one.
    array->setSize(2);
    array->trim();
    CHECK_FALSE(reverse->hasNext());
    CHECK_THROWS_AS(reverse->next(), CEndOfEnumError);
    reverse->reset();
    CHECK(spell(reverse) == "ba");
}

TEST_CASE_TEMPLATE("a multi enumerator drains its enumerators in order, and never resets them", Multi, CMultiEnum,
                   CConstMultiEnum) {
    Letters l;
    const P<IEnum> first = l.enumOf("ab");
    const auto multi = Multi::newInstance();
    // The empty sources in the middle must be passed over without ending the chain. The first
    // source stays in a variable so that it can be reset by itself later.
    for (const auto& source : {first, l.enumOf(""), createEmptyEnum(), l.enumOf("cde")}) multi->add(source.get());
    CHECK(multi->next().get() == l.item('a'));
    CHECK(spell(multi) == "bcde");
    // The count is 2 + 0 + 0 + 3, though the elements have been used up by now.
    CHECK(multi->getCount() == 5);
    CHECK_THROWS_AS(multi->next(), CEndOfEnumError);

    // A reset only goes back to the first source. The sources are still drained, so there is
    // nothing to deliver until one of them is reset as well, and then only its "ab" comes again.
    multi->reset();
    CHECK_FALSE(multi->hasNext());
    first->reset();
    multi->reset();
    CHECK(spell(multi) == "ab");
}

TEST_CASE_FIXTURE(Letters, "one unknown count makes a multi enumerator's count unknown") {
    const auto multi = CConstMultiEnum::newInstance();
    multi->add(enumOf("ab").get());
    // The names of a value list come with an unknown count. Simply adding 2, -1 and 3 would give
    // 4, a wrong number that looks right.
    multi->add(CValueList().getNameEnum().get());
    multi->add(enumOf("cde").get());
    CHECK(multi->getCount() == -1);
}

TEST_CASE_TEMPLATE("a multi enumerator takes no more enumerators once it is in use", Multi, CMultiEnum,
                   CConstMultiEnum) {
    const std::string kind = std::is_same_v<Multi, CMultiEnum> ? "" : "Const";
    // Even the calls that only ask, hasNext and getCount, close the list of sources. Each use gets
    // a new enumerator, since the first one would already have closed a shared one.
    const std::function<void(Multi&)> uses[] = {
        [](Multi& m) { CHECK_FALSE(m.hasNext()); }, [](Multi& m) { CHECK(m.getCount() == 0); },
        [](Multi& m) { CHECK_THROWS_AS(m.next(), CEndOfEnumError); }, [](Multi& m) { m.reset(); }};
    for (const auto& use : uses) {
        const auto multi = Multi::newInstance();
        CHECK_THROWS_AS(multi->add(nullptr), CInvalidArgError);
        CHECK_THROWS_AS(multi->add(multi.get()), CInvalidArgError);
        use(*multi);
        CHECK(
            descriptionOf<CInvalidObjectStateError>([&] { multi->add(createEmptyEnum().get()); }) ==
            invalidState("C" + kind + "MultiEnum", "No more sub enums can be added to a multi enum after one of its I" +
                                                       kind + "Enum methods has been called."));
    }
}

TEST_CASE_FIXTURE(Letters, "nextAsString takes any element, and returns only a string") {
    const String text = "text";
    const P<IArray> array = arrayOf("a-");
    array->add(text.get());
    const P<IEnum> source = array->getEnum();
    // The letter and the null both yield a null string, yet both are consumed, so the third call
    // reaches the text. A null result therefore does not mean the end; that is reported by the
    // error.
    CHECK_FALSE(nextAsString(source.get()));
    CHECK_FALSE(nextAsString(source.get()));
    CHECK(nextAsString(source.get()).get() == text.get());
    CHECK(nextAsString(array->getReverseConstEnum().get()).get() == text.get());
    CHECK_THROWS_AS(nextAsString(source.get()), CEndOfEnumError);
}
