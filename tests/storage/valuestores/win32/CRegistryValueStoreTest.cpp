/*
 * Checks the registry's value store against the registry itself. A fixture holds a scratch key and
 * a store opened on it, and raw Windows calls write and read the key's value "v" past the store.
 * Some tests set through the store and compare the registry type and bytes, while others put down
 * bytes of their own and look at what the getters make of them. The rest deal with names, paths,
 * missing keys and rights, where a refused call must leave the registry as it was.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/storage/valuestores/IValueStoreManager.h>

#include <support/Blocks.h>
#include <support/ScratchKey.h>
#include <support/Threads.h>
#include <support/URIs.h>

#include <algorithm>
#include <atomic>

using namespace kova;
using namespace kova::test;
using namespace std::literals;

namespace {

using Stored = std::pair<DWORD, std::string>;

P<IValueStore> open(const P<IURI>& uri, uint32_t access) {
    return getValueStoreManager()->createValueStore(uri.get(), access);
}

/// A store, and its value "v" as Windows sees it.
struct Value {
    void put(DWORD type, std::string bytes) const {
        // Windows takes a terminator along if it finds one just behind a text.
        const DWORD size = bytes.size();
        bytes += "--";
        RegSetValueExW(key.get(), L"v", 0, type, reinterpret_cast<const BYTE*>(bytes.data()), size);
    }

    Stored stored() const {
        char bytes[100];
        // `size` goes in as the room in the buffer and comes out as the bytes used. A value of
        // more than 100 bytes makes the query fail, which ends the test.
        DWORD type, size = sizeof bytes;
        REQUIRE(RegQueryValueExW(key.get(), L"v", nullptr, &type, reinterpret_cast<BYTE*>(bytes), &size) == 0);
        return {type, std::string(bytes, size)};
    }

    ScratchKey key;
    P<IValueStore> store = open(key.uri(), AccessRead | AccessWrite);
};

}  // namespace

TEST_CASE_FIXTURE(Value, "each type has its registry type and bytes") {
    // The text is cut from a longer one, so a terminator need not follow its two units. Still, six
    // bytes are stored: two units of two bytes and a zero unit.
    store->setString("v", String(L"abc").substring(0, 2));
    CHECK(stored() == Stored{REG_SZ, "a\0b\0\0\0"s});
    // A null text is stored as an empty one, so the registry does not tell the two apart.
    store->setString("v", null);
    CHECK(stored() == Stored{REG_SZ, "\0\0"s});
    store->setInt("v", -2);
    CHECK(stored() == Stored{REG_DWORD, "\xFE\xFF\xFF\xFF"});
    store->setBool("v", true);
    CHECK(stored() == Stored{REG_DWORD, "\1\0\0\0"s});
    store->setInt64("v", 0x0102030405060708);
    CHECK(stored() == Stored{REG_QWORD, "\x08\x07\x06\x05\x04\x03\x02\x01"});
    store->setDouble("v", 0.1);
    CHECK(stored() == Stored{REG_BINARY, "\x9A\x99\x99\x99\x99\x99\xB9\x3F"});
    store->setBinary("v", CMemoryBlock::newInstance(3, "a\0b"));
    CHECK(stored() == Stored{REG_BINARY, "a\0b"s});

    CHECK_THROWS_AS(store->setBinary("v", nullptr), CInvalidArgError);
    CHECK_THROWS_AS(store->setBinaryData("v", "", -1), CInvalidArgError);
}

TEST_CASE_FIXTURE(Value, "bytes of any number come back in a new block") {
    const P<IMemoryBlock> fallback = createMemoryBlock();
    bool found = true;
    CHECK((store->getBinary("v", fallback.get(), &found) == fallback && !found));
    // Size 0 comes first, while `found` is still false: an empty value counts as found. 70,000 is
    // more than 16 bits can count.
    for (const int32_t size : {0, 1, 70'000}) {
        const std::string bytes(size, 'b');
        store->setBinaryData("v", bytes.data(), size);
        CHECK((contentOf(store->getBinary("v", nullptr, &found)) == bytes && found));
    }
}

TEST_CASE_FIXTURE(Value, "a text is a REG_SZ of at least one unit, with or without its terminator") {
    // Whole units count: the five bytes of the second case give two units, and the odd byte is
    // dropped. Less than one unit is no text, whereas a lone terminator is an empty one. The other
    // two types give the default although their bytes would make a text.
    const struct {
        DWORD type;
        std::string bytes, expected;
    } cases[] = {
        {REG_SZ, "a\0b\0"s, "ab"},
        {REG_SZ, "a\0b\0c"s, "ab"},
        {REG_SZ, "\0\0"s, ""},
        {REG_SZ, "a", "default"},
        {REG_SZ, "", "default"},
        {REG_EXPAND_SZ, "a\0\0\0"s, "default"},
        {REG_BINARY, "a\0\0\0"s, "default"},
    };
    for (const auto& [type, bytes, expected] : cases) {
        put(type, bytes);
        bool found;
        CHECK(utf8(store->getString("v", "default", &found)) == expected);
        CHECK(found == (expected != "default"));
    }
}

TEST_CASE_FIXTURE(Value, "a number needs its own type and size") {
    put(REG_SZ, "1\0\0\0"s);
    CHECK(store->getInt("v", -1) == -1);
    CHECK(!store->getBinary("v"));

    // A DWORD of 7 is as true as one of 1, but `getInt64` does not widen a DWORD and gives the
    // default.
    put(REG_DWORD, "\7\0\0\0"s);
    CHECK(store->getBool("v"));
    CHECK(store->getInt64("v", -1) == -1);

    put(REG_BINARY, "short");
    CHECK(store->getDouble("v", -1) == -1);

    // These eight bytes do not fit into the four of an int. That throws, unlike the four bytes of
    // the wrong type above, which gave the default.
    put(REG_QWORD, "too long");
    CHECK(descriptionOf([&] { store->getInt("v"); }) == utf8(getSystemMessage(ERROR_MORE_DATA)));
}

TEST_CASE_FIXTURE(Value, "a value that changes while it is read gives one of its states") {
    // The sizes lie far apart, so a size that is asked for before a change can be wrong for the
    // read after it, such as 1 byte of room for 9,000.
    const std::string states[] = {std::string(300, 'a'), std::string(9000, 'b'), "c"};
    std::atomic<bool> done = false;
    Thread changer([&] {
        for (int round = 0; round < 300; ++round) {
            for (const std::string& state : states) put(REG_BINARY, state);
            put(REG_BINARY, states[1]);
            RegDeleteValueW(key.get(), L"v");
        }
        done = true;
    });
    int strangers = 0;
    while (!done) {
        const P<IMemoryBlock> block = store->getBinary("v");
        // A null block is accepted, since the value is deleted once a round. Mixed or cut bytes
        // match no state and are counted.
        strangers += block && std::ranges::count(states, contentOf(block)) == 0;
    }
    CHECK(strangers == 0);
}

TEST_CASE_FIXTURE(Value, "a URI's path is a root and the keys below it, which writing creates") {
    open(key.uri(L"/a/b%20c/d"), AccessWrite)->setInt("n", 1);
    CHECK(store->hasSubStore("a\\b c"));
    CHECK(store->getSubStore("a\\b c\\d")->getInt("n") == 1);

    for (auto [root, subKey] : {std::pair{"HKEY_CURRENT_USER", "Environment"},
                                {"HKEY_LOCAL_MACHINE/", "Hardware"},
                                {"HKEY_CLASSES_ROOT", "CLSID"},
                                {"HKEY_USERS", ".Default"}}) {
        CHECK(open(CURI::create(String("registry:") + root), AccessRead)->hasSubStore(subKey));
    }
    // Root names are matched with their case. The message names what stands before the first
    // slash, so a leading slash gives an empty root.
    for (auto [path, root] : {std::pair{"hkey_users/a", "hkey_users"}, {"/HKEY_USERS", ""}, {"", ""}}) {
        CHECK(descriptionOf([&] { open(CURI::create(String("registry:") + path), AccessRead); }) ==
              "Unknown registry base key: "s + root);
    }
}

TEST_CASE_FIXTURE(Value, "the store of a missing key stays empty") {
    // Opened before the key exists. The key that is made next, with its `n`, must not show up in
    // this store.
    const P<IValueStore> empty = open(key.uri(L"/later"), AccessRead);
    store->getSubStore("later", AccessWrite)->setInt("n", 1);

    CHECK(empty->getInt("n", -1) == -1);
    CHECK(empty->getString("n")->isNull());
    CHECK(!empty->hasValue("n"));
    CHECK(!empty->hasSubStore("n"));
    CHECK(!empty->getSubStore("n", AccessWrite));
    CHECK(!empty->getValueNames()->hasNext());
    CHECK(!empty->getSubStoreNames()->hasNext());
    CHECK(descriptionOf([&] { empty->setInt("n", 2); }) == utf8(getSystemMessage(ERROR_ACCESS_DENIED)));
    CHECK_THROWS_AS(empty->deleteValue("n"), CFileNotFoundError);
    CHECK_THROWS_AS(empty->deleteSubStore("n"), CFileNotFoundError);
}

TEST_CASE_FIXTURE(Value, "deleting never reaches more than was named") {
    store->setInt("v", 1);
    store->getSubStore("sub", AccessWrite);
    CHECK_THROWS_AS(store->deleteValue("missing"), CFileNotFoundError);
    CHECK_THROWS_AS(store->deleteSubStore("missing"), CFileNotFoundError);
    // Windows ends a key's name at the first zero. "\0sub" would then mean the key itself and
    // "sub\0x" the existing `sub`, so such names have to be refused before they get there.
    for (const std::string_view name : {""sv, "\\"sv, "\0sub"sv, "sub\0x"sv}) {
        CHECK_THROWS_AS(store->deleteSubStore(makeUTF8String(name)), CInvalidArgError);
    }
    CHECK_THROWS_AS(store->deleteValue(makeUTF8String("v\0x"sv)), CInvalidArgError);
    CHECK(store->hasValue("v"));
    CHECK(store->hasSubStore("sub"));
}

TEST_CASE("a root key that was opened for reading is not written") {
    const std::wstring name = uniqueName(L"value");
    const P<IValueStore> root = open(CURI::create("registry:HKEY_CURRENT_USER"), AccessRead);
    CHECK_THROWS_AS(root->setInt(makeWCharString(name), 1), CError);
    CHECK_THROWS_AS(root->getSubStore(makeWCharString(name), AccessWrite), CError);
    // Check and cleanup in one: the error shows that nothing was written, and a value that had
    // been written after all would be removed here.
    CHECK(RegDeleteValueW(HKEY_CURRENT_USER, name.c_str()) == ERROR_FILE_NOT_FOUND);
    CHECK(RegDeleteKeyW(HKEY_CURRENT_USER, name.c_str()) == ERROR_FILE_NOT_FOUND);
}

TEST_CASE_FIXTURE(Value, "the longest name is listed whole, and a listing that fails throws") {
    // The longest name that the registry allows for a value; with its terminator, a listing needs
    // room for 16,384 units.
    const std::string name(16'383, 'n');
    store->setInt(makeUTF8String(name), 1);
    CHECK(bool(textsOf(store->getValueNames()) == std::vector{name}));
    CHECK_THROWS_AS(open(key.uri(), AccessWrite)->getValueNames(), CError);
}
