// What both kinds of store have in common, and the manager that opens them.
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/storage/valuestores/CValueStoreManager.h>
#include <kova/storage/valuestores/CXmlValueStore.h>
#include <kova/storage/valuestores/win32/CRegistryValueStore.h>

#include <support/ScratchFolder.h>
#include <support/ScratchKey.h>
#include <support/URIs.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace kova;
using namespace kova::test;

namespace {

using Names = std::vector<std::string>;

// The rights for stores that a test both changes and reads back.
constexpr uint32_t readWrite = AccessRead | AccessWrite;

// A place for the templated tests, which use nothing of it but `uri`. The folder is declared first
// because the URI is made from it.
struct InFile {
    ScratchFolder folder;
    P<IURI> uri = folder.uri(L"settings.xml");
};

struct InRegistry {
    ScratchKey key;
    P<IURI> uri = key.uri();
};

// Takes either place. A second call on the same place gives a test another store, through which it
// looks at what the first one has written.
P<IValueStore> open(const auto& place, uint32_t access) {
    return getValueStoreManager()->createValueStore(place.uri.get(), access);
}

}  // namespace

TYPE_TO_STRING(InFile);
TYPE_TO_STRING(InRegistry);

// The writer is still alive when the reader is made, so a value has to reach the place without
// waiting for the store to be released.
TEST_CASE_TEMPLATE("what is set is there for the next store", Place, InFile, InRegistry) {
    const Place place;
    const P<IValueStore> writer = open(place, readWrite);
    // Texts that a file format could easily spoil. A name that starts with a digit and holds a
    // blank is no XML name, \x01 may not stand in XML 1.0, and a parser turns a bare CRLF into LF.
    // The empty text must come back as found, not as missing.
    const struct {
        String name, value;
    } texts[] = {
        {"empty", ""},
        {"1st name", "  blanks\tand\r\nbreaks\x01 "},
        {"markup", "<a b=\"c\" d='e'>&amp;&#x41;</a>"},
        {L"Größe", L"Grüße, мир, 日本, \U0001F600"},
        {L"日本 ключ", makeLatin1String("\xE4")},
    };
    for (const auto& [name, value] : texts) writer->setString(name, value);
    // The name first holds a text and then a number, and the reader has to find the number.
    writer->setString("int", "replaced");
    writer->setInt("int", INT32_MIN);
    writer->setInt64("int64", INT64_MIN + 1);
    writer->setBool("yes", true);
    writer->setBool("no", false);
    writer->setDouble("double", -0.25);
    writer->setDouble("infinite", -std::numeric_limits<double>::infinity());
    writer->setDouble("nan", std::numeric_limits<double>::quiet_NaN());

    const P<IValueStore> reader = open(place, AccessRead);
    bool found = false;
    // Clears the flag while reading it, so a getter that leaves it untouched fails the next check.
    // The getter has to run first, which the order of the operands ensures.
    const auto wasFound = [&] { return std::exchange(found, false); };
    for (const auto& [name, value] : texts) {
        CHECK(utf8(reader->getString(name, "default", &found)) == utf8(value));
        CHECK(wasFound());
    }
    CHECK((reader->getInt("int", 7, &found) == INT32_MIN && wasFound()));
    CHECK((reader->getInt64("int64", 7, &found) == INT64_MIN + 1 && wasFound()));
    CHECK((reader->getBool("yes", false, &found) && wasFound()));
    CHECK((!reader->getBool("no", true, &found) && wasFound()));
    CHECK((reader->getDouble("double", 7, &found) == -0.25 && wasFound()));
    CHECK(reader->getDouble("infinite") == -std::numeric_limits<double>::infinity());
    // NaN is unequal to itself, so a comparison like those above could not succeed.
    CHECK(std::isnan(reader->getDouble("nan")));
}

TEST_CASE_TEMPLATE("a missing value gives the default itself", Place, InFile, InRegistry) {
    const Place place;
    const P<IValueStore> store = open(place, AccessRead);
    const String text = "default";
    const double manyDigits = 3.14159265358979;
    bool found = true;
    // The flag starts out true and is set back to true, so the getter itself has to write false.
    const auto wasMissing = [&] { return !std::exchange(found, true); };

    // Compares the pointers: the very object that was passed in must come back, not an equal text.
    CHECK((store->getString("x", text, &found).get() == text.get() && wasMissing()));
    CHECK((store->getInt("x", -7, &found) == -7 && wasMissing()));
    CHECK((store->getInt64("x", INT64_MAX, &found) == INT64_MAX && wasMissing()));
    CHECK((store->getBool("x", true, &found) && wasMissing()));
    CHECK((store->getDouble("x", manyDigits, &found) == manyDigits && wasMissing()));
    CHECK(store->getString("x")->isNull());
    CHECK(!store->hasValue("x"));
}

TEST_CASE_TEMPLATE("values and sub-stores are made, listed and deleted apart", Place, InFile, InRegistry) {
    const Place place;
    const P<IValueStore> store = open(place, readWrite);
    // Without the right to write, asking for a missing sub-store gives null and creates nothing.
    CHECK(!store->getSubStore("a", AccessRead));
    CHECK(!store->hasSubStore("a"));

    store->setInt("-1 x", 1);
    store->setInt("a", 2);
    // Opening with the right to write creates what is missing, here two levels in a row. A value
    // `a` and a sub-store `a` then exist side by side, so a delete that confused the two would
    // show below.
    store->getSubStore("a", readWrite)->getSubStore("deep", AccessWrite)->setInt("n", 3);
    store->getSubStore("b c", AccessWrite);
    CHECK(textsOf(store->getValueNames()) == Names{"-1 x", "a"});
    CHECK(textsOf(store->getSubStoreNames()) == Names{"a", "b c"});
    CHECK(!store->hasValue("b c"));
    CHECK(open(place, AccessRead)->getSubStore("a")->getSubStore("deep")->getInt("n") == 3);

    store->deleteSubStore("a");
    store->deleteValue("-1 x");
    CHECK_THROWS_AS(store->deleteSubStore(""), CInvalidArgError);
    const P<IValueStore> later = open(place, AccessRead);
    CHECK(later->hasValue("a"));
    CHECK(later->hasSubStore("b c"));
    CHECK(textsOf(later->getValueNames()) == Names{"a"});
    CHECK(textsOf(later->getSubStoreNames()) == Names{"b c"});
}

TEST_CASE_TEMPLATE("a store without the right to write refuses every change", Place, InFile, InRegistry) {
    const Place place;
    const P<IValueStore> writer = open(place, readWrite), branch = writer->getSubStore("sub", readWrite);
    // Gives both stores a value `n` and a sub-store `sub`, so that the overwrites and deletes
    // tried below have something to hit.
    for (const P<IValueStore>& store : {writer, branch}) {
        store->setInt("n", 1);
        store->getSubStore("sub", readWrite);
    }

    // The second store is a read-only one that comes from a writer: its rights are those it was
    // opened with, not those of its parent.
    for (const P<IValueStore>& store : {open(place, AccessRead), writer->getSubStore("sub", AccessRead)}) {
        const std::function<void()> changes[] = {
            [&] { store->setString("n", "2"); },   [&] { store->setInt("n", 2); },
            [&] { store->setInt64("n", 2); },      [&] { store->setBool("n", false); },
            [&] { store->setDouble("n", 2); },     [&] { store->deleteValue("n"); },
            [&] { store->deleteSubStore("sub"); }, [&] { store->getSubStore("new", readWrite); },
        };
        for (const auto& change : changes) {
            CHECK(descriptionOf<CError>(change) == utf8(getSystemMessage(ERROR_ACCESS_DENIED)));
        }
        CHECK(store->getInt("n") == 1);
        CHECK(store->hasSubStore("sub"));
        CHECK(!store->hasSubStore("new"));
    }
}

TEST_CASE("the manager serves registry URIs and XML files, and nothing else") {
    // A null type means that the manager gives no store. Upper case is accepted in the scheme and
    // in the extension, the first entry shows that the scheme decides before the extension does,
    // and a missing file still gets its store.
    const struct {
        const char* uri;
        const std::type_info* type;
    } cases[] = {
        {"REGISTRY:HKEY_USERS/a.xml", &typeid(win32::CRegistryValueStore)},
        {"file:///C:/missing/a.xml", &typeid(CXmlValueStore)},
        {"FILE:///C:/missing/a.XML", &typeid(CXmlValueStore)},
        {"file:///C:/missing/a.xml.bak", nullptr},
        {"file:///C:/missing/xml", nullptr},
        {"a.xml", nullptr},
        {"ftp://host/a.xml", nullptr},
    };
    for (const auto& [uri, type] : cases) {
        INFO(std::string(uri));
        const P<IValueStore> store = getValueStoreManager()->createValueStore(CURI::create(uri).get());
        CHECK((store ? type && typeid(*store) == *type : !type));
    }
}

TEST_CASE("a manager asks the factories that it has at the time") {
    const InFile place;
    // A separate manager, so that adding and removing factories leaves the shared one as it is.
    const P<IValueStoreManager> manager = CValueStoreManager::newInstance();
    const P<IValueStoreFactory> factory = CXmlValueStoreFactory::newInstance();
    manager->addFactory(factory.get());
    CHECK(manager->createValueStore(place.uri.get()));
    manager->removeFactory(factory.get());
    CHECK(!manager->createValueStore(place.uri.get()));
}
