#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/values/CValueList.h>
#include <kova/text/uri/CURI.h>

#include <support/Letters.h>
#include <support/Test.h>

#include <random>
#include <set>

using namespace kova;
using namespace kova::test;

namespace {

using Names = std::multiset<std::string>;

Names namesFrom(const P<IConstEnum>& source) {
    Names names;
    while (source->hasNext()) names.insert(utf8(nextAsString(source.get())));
    return names;
}

}  // namespace

TEST_CASE("a list agrees with a map through growth, collisions and removals") {
    REQUIRE(detail::hashKey(L"b0") == detail::hashKey(L"a±"));
    CValueList list;
    std::map<std::string, int32_t> model;
    std::mt19937 random(1);
    for (int32_t step = 0; step < 6000; ++step) {
        const std::string key = std::to_string(random() % 100) + "abc"[random() % 3] + (random() % 2 ? "0" : "±");
        const String name = step % 2 ? makeUTF8String(key) : toUTF16(makeUTF8String(key));
        REQUIRE(list.getInt(name, -1) == (model.contains(key) ? model[key] : -1));
        if (random() % 3) {
            REQUIRE(list.setInt(name, step) == model.insert_or_assign(key, step).second);
        } else {
            REQUIRE(list.remove(name) == (model.erase(key) == 1));
        }
        if (step == 3000) list.clear(), model.clear();
    }
    Names expected;
    for (const auto& entry : model) expected.insert(entry.first);
    CHECK(namesFrom(list.getNameEnum()) == expected);
}

TEST_CASE("only a case-insensitive list folds names, and it keeps the first spelling") {
    CValueList exact(true), folding(false);
    for (CValueList* list : {&exact, &folding}) {
        list->setInt(L"Größe", 1);
        list->setInt(L"GRÖßE", 2);
    }
    CHECK(namesFrom(exact.getNameEnum()) == Names{"Größe", "GRÖßE"});
    CHECK_FALSE(exact.contains(L"größe"));
    CHECK(namesFrom(folding.getNameEnum()) == Names{"Größe"});
    CHECK(folding.getInt(L"gRöße") == 2);
    CHECK(folding.remove(L"grÖße"));
}

TEST_CASE("a typed getter gives a value of its kind, and else the default") {
    const String text = "5";
    const P<IURI> uri = CURI::create("s://a"), otherURI = CURI::create("s://b");
    const P<IValueList> child = CValueList::newInstance();
    CValueList list;
    list.setBool("flag", true);
    list.setInt64("int64", 1LL << 40);
    list.setFloat("float", 0.5f);
    list.setDouble("double", 2.9);
    list.setString("text", text);
    list.setString("empty", "");
    list.setString("null text", null);
    list.setObject("uri", uri.get());
    list.setObject("child", child.get());
    list.set("null", nullptr);

    CHECK(list.getBool("flag"));
    CHECK(list.getInt64("int64") == 1LL << 40);
    CHECK(list.getFloat("float") == 0.5f);
    CHECK(list.getDouble("float") == 0.5);
    CHECK(list.getInt("double") == 2);
    CHECK(list.getInt("text", 7) == 7);
    CHECK(list.getString("text").get() == text.get());
    CHECK(utf8(list.getString("empty", "default")).empty());
    CHECK(list.getURI("uri", otherURI.get()) == uri);
    CHECK(list.getValueList("child", &list) == child);
    CHECK(list.contains("null"));

    for (const char* name : {"absent", "null", "null text", "flag"}) {
        CHECK(list.getDouble(name, 7) == 7);
        CHECK(utf8(list.getString(name, "default")) == "default");
        CHECK(list.findString(name)->isNull());
        CHECK(list.getURI(name, otherURI.get()) == otherURI);
        CHECK(list.getValueList(name, child.get()) == child);
        CHECK(list.getValueLists(name)->isEmpty());
    }
}

TEST_CASE_FIXTURE(Letters, "arrays of lists are copied on their way in and out") {
    const P<IValueList> child = CValueList::newInstance();
    const P<IArray> mixed = arrayOf("a");
    mixed->add(child.get());
    CValueList list;
    list.set("raw", mixed.get());
    CHECK_THROWS_AS(list.getValueLists("raw"), CCastError);

    list.setValueLists("lists", mixed);
    mixed->clear();
    list.getValueLists("lists")->clear();
    const P<IArray> lists = list.getValueLists("lists");
    REQUIRE(lists->getCount() == 2);
    CHECK(lists->get(0) == nullptr);
    CHECK(lists->get(1) == child.get());
    CHECK_THROWS_AS(list.setValueLists("lists", nullptr), CInvalidArgError);
}

TEST_CASE_FIXTURE(Letters, "a copy takes over case sensitivity and shares the values") {
    const P<IValueList> source = CValueList::newInstance(false);
    source->set("Key", item('a'));
    P<IValueList> copy = CValueList::newInstance(true);
    copy->set("old", item('b'));

    SUBCASE("clone") { copy = source->clone(); }
    SUBCASE("copyFrom") { CHECK(copy->copyFrom(source.get()) == copy.get()); }
    SUBCASE("copyFrom the list itself") { copy->copyFrom(source.get())->copyFrom(copy.get()); }
    SUBCASE("copyFrom a list that only its target holds") {
        copy->set("child", source->clone().get());
        IValueList* child = copy->getValueList("child").get();
        copy->copyFrom(child);
    }
    source->clear();
    CHECK_THROWS_AS(copy->copyFrom(nullptr), CInvalidArgError);
    CHECK_FALSE(copy->isCaseSensitive());
    CHECK(namesFrom(copy->getNameEnum()) == Names{"Key"});
    CHECK(copy->get("KEY").get() == item('a'));
    CHECK(referenceCount(item('a')) == 2);
    CHECK(referenceCount(item('b')) == 1);
}

TEST_CASE("the destructor of a value may use the list that released it") {
    const std::function<void(IValueList&)> removals[] = {[](IValueList& l) { l.remove("key"); },
                                                         [](IValueList& l) { l.set("key", nullptr); },
                                                         [](IValueList& l) { l.clear(); }};
    for (const auto& remove : removals) {
        CValueList list;
        const auto replaceEverything = [&] {
            CHECK_FALSE(list.get("key"));
            list.clear();
            list.setInt("new", 1);
        };
        list.set("key", Letter::newInstance('a', replaceEverything).get());
        remove(list);
        CHECK(namesFrom(list.getNameEnum()) == Names{"new"});
    }
}

TEST_CASE_FIXTURE(Letters, "a name enumerator survives changes to its list, and the list's end") {
    P<IValueList> list = CValueList::newInstance();
    list->set("a", item('a'));
    list->set("b", item('b'));
    const P<IConstEnum> names = list->getNameEnum();
    list->clear();
    list->set("c", item('c'));
    CHECK(namesFrom(names) == Names{"a", "b"});
    CHECK_THROWS_AS(names->next(), CEndOfEnumError);

    names->reset();
    list = nullptr;
    CHECK(referenceCount(item('c')) == 1);
    CHECK(namesFrom(names) == Names{"c"});
    names->reset();
    CHECK_FALSE(names->hasNext());
}
