/*
 * Tests a value store that keeps its values as attributes and its sub-stores as elements of an XML
 * file. Most tests write raw bytes with put() or openWith(), act on the store, and compare the
 * file or reopen it. Changes are written at once, so the file can be checked without a call to
 * save(). Much of the rest concerns input that must be refused without touching the file or the
 * values already loaded.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/storage/streams/IStreamManager.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/storage/valuestores/CXmlValueStore.h>
#include <kova/win32/Api.h>

#include <support/Mutations.h>
#include <support/ScratchFolder.h>
#include <support/URIs.h>

#include <algorithm>
#include <functional>

using namespace kova;
using namespace kova::test;
using namespace std::literals;

namespace {

using Names = std::vector<std::string>;

constexpr uint32_t readWrite = AccessRead | AccessWrite;
const std::string bom = "\xEF\xBB\xBF";

// Each open() builds a new store that reads the file again, so a second one shows what was really
// saved. The file name contains a space, so each test also covers its way through the URI. A test
// may point uri elsewhere before it opens a store.
struct Settings {
    P<IValueStore> open(uint32_t access = readWrite) const { return CXmlValueStore::newInstance(uri.get(), access); }
    std::string file() const { return folder.read(L"my settings.xml"); }
    void put(std::string_view content) const { folder.write(L"my settings.xml", content); }

    P<IValueStore> openWith(std::string_view content) const {
        put(content);
        return open();
    }

    ScratchFolder folder;
    P<IURI> uri = folder.uri(L"my settings.xml");
};

}  // namespace

TEST_CASE_FIXTURE(Settings, "the file has its format byte for byte, and is made by the first change") {
    const P<IValueStore> store = open();
    // With nothing changed, save() creates no file, and neither does looking up or deleting a
    // missing sub-store.
    store->save();
    CHECK(!store->getSubStore("missing"));
    store->deleteSubStore("missing");
    CHECK(folder.list().empty());
    // Deleting a value counts as a change even if it does not exist, so this call creates the
    // file.
    store->deleteValue("missing");
    CHECK(file() == bom + "<valuestore />\n");

    store->setString("a", "first");
    store->setInt("n", 5);
    store->setBool("flag", true);
    // Write access creates the missing sub-store. The space in its name is not allowed in XML and
    // is stored as its decimal character code, __32__.
    store->getSubStore("Window Size", AccessWrite)->setInt("w", 800);
    // Setting an existing value again keeps its place before "n" and "flag".
    store->setString("a", "x");
    CHECK(file() ==
          bom + "<valuestore a=\"x\" n=\"5\" flag=\"true\">\n\t<Window__32__Size w=\"800\" />\n</valuestore>\n");

    // An XML name may not start with "-" or a digit, so such names get the prefix __L__. A letter
    // outside ASCII needs none.
    const P<IValueStore> deep = store->getSubStore("-1", readWrite)->getSubStore(L"ä", readWrite);
    store->deleteSubStore("Window Size");
    // A double is written with six significant digits, so 6.283185307 becomes 6.28319 and loses
    // precision.
    deep->setDouble("2 pi", 6.283185307);
    // A value with double quotes is put between single ones. The line break is written as a
    // character reference, since an XML parser turns a literal one in an attribute into a space.
    deep->setString("q", "\"<&>'\n");
    CHECK(file() == bom + "<valuestore a=\"x\" n=\"5\" flag=\"true\">\n"
                          "\t<__L__-1>\n"
                          "\t\t<ä __L__2__32__pi=\"6.28319\" q='&quot;&lt;&amp;&gt;&apos;&#x0A;' />\n"
                          "\t</__L__-1>\n"
                          "</valuestore>\n");
    // Saving leaves no temporary file behind.
    CHECK(folder.list().size() == 1);
}

TEST_CASE_FIXTURE(Settings, "of a foreign file the first element is kept, and nothing around it") {
    const struct {
        const char *before, *after;
    } cases[] = {
        {"<?xml version='1.0'?><!--a--><config x='1'><!--b--><s> t  u </s></config><more/>",
         "<config x=\"1\" n=\"2\">\n\t<!--b-->\n\t<s>t u</s>\n</config>\n"},
        {"<?xml version='1.0'?>\n<!-- nothing yet -->\n", "<valuestore n=\"2\" />\n"},
    };
    // In the first case the comment before the root and the second element after it are lost,
    // while the comment inside stays and the blanks in the text collapse. In the second there is
    // no element, so a new root is made.
    for (auto [before, after] : cases) {
        // A single change rewrites the whole file in the store's own format.
        openWith(before)->setInt("n", 2);
        CHECK(file() == bom + after);
    }
}

TEST_CASE_FIXTURE(Settings, "a file is read as UTF-8, with or without a mark or a declaration") {
    // The last start names Latin-1 but lacks the version, and is still read as UTF-8. Taken at its
    // word, it would turn the two bytes of "ä" into two characters.
    for (const std::string& start : {""s, bom, "<?xml version='1.0'?>"s, "<?xml encoding='ISO-8859-1'?>"s}) {
        CHECK(utf8(openWith(start + "<s a='&#x20AC;ä'/>")->getString("a")) == "€ä");
    }
}

TEST_CASE_FIXTURE(Settings, "a file that is declared to be Latin-1 keeps its characters when it is saved") {
    for (const std::string encoding : {"iso-8859-1", "Latin1"}) {
        // The raw bytes E4 and DF are Latin-1 for "ä" and "ß", one of them in a name. The file is
        // saved as UTF-8 with a mark and without the declaration, which would no longer be true.
        openWith("<?xml version='1.0' encoding='" + encoding + "'?><s \xE4='&#x20AC;\xDF'/>")->setInt("n", 1);
        CHECK(file() == bom + "<s ä=\"€ß\" n=\"1\" />\n");
    }
}

TEST_CASE("a store with an empty URI has no file") {
    const P<IValueStore> store = CXmlValueStore::newInstance(CURI::create("").get(), readWrite);
    store->setInt("n", 1);
    // With no file to read from, reload() keeps the value in memory.
    store->reload();
    CHECK(store->getInt("n") == 1);
}

TEST_CASE_FIXTURE(Settings, "a text is read as whichever type is asked for") {
    const P<IValueStore> store = openWith("<s empty='' one='1' yes='true' loud='TRUE' a__L__b__32__c='0'/>");
    bool found = false;
    // An empty text is a value: it reads as 0 and counts as found, so the default of 7 is not
    // used.
    CHECK((store->getInt("empty", 7, &found) == 0 && found));
    CHECK(store->getInt64("empty", 7) == 0);
    CHECK(store->getDouble("empty", 7) == 0);
    CHECK(store->getDouble("one") == 1);
    // Only the exact text "true" counts as true. The default of true is not used for other texts,
    // as the value does exist.
    for (const char* name : {"empty", "one", "loud"}) CHECK(!store->getBool(name, true));
    CHECK_THROWS_AS(store->getInt("yes"), CParseError);
    CHECK_THROWS_AS(store->getInt64("yes"), CParseError);
    CHECK_THROWS_AS(store->getDouble("yes"), CParseError);

    // When a name is read back, __L__ stands for nothing and __32__ for a space, which gives "ab
    // c".
    CHECK(textsOf(store->getValueNames()).back() == "ab c");
    // The space in this name is encoded while its __L__ is left alone, so it leads to the same
    // attribute.
    CHECK(store->hasValue("a__L__b c"));

    CHECK_THROWS_AS(store->getBinary("one"), CMethodNotImplementedError);
    CHECK_THROWS_AS(store->setBinary("one", nullptr), CMethodNotImplementedError);
    CHECK_THROWS_AS(store->setBinaryData("one", "x", 1), CMethodNotImplementedError);
}

TEST_CASE_FIXTURE(Settings, "a name or value that could not be read back is refused before anything changes") {
    const std::string content = "<s a='1'><a/></s>";
    const P<IValueStore> store = openWith(content);
    // Among these are an empty name, characters that could end a name or an attribute and add
    // others, control characters, a mark at the front, and the UTF-8 form of a lone surrogate. The
    // sv suffix keeps the zero byte part of the text.
    for (const std::string_view text : {""sv, "a/b"sv, ".a"sv, ":a"sv, "a=\"1\" admin"sv, "a'"sv, "a>"sv, "a&b"sv,
                                        "a\tb"sv, "a\0"sv, "\uFEFFa"sv, "\uFFFF"sv, "a\xED\xA0\x80"sv}) {
        const String name = makeUTF8String(text);
        CAPTURE(name);
        CHECK_THROWS_AS(store->setInt(name, 2), CInvalidArgError);
        CHECK_THROWS_AS(store->getSubStore(name, AccessWrite), CInvalidArgError);
        CHECK_THROWS_AS(store->deleteValue(name), CInvalidArgError);
        CHECK_THROWS_AS(store->deleteSubStore(name), CInvalidArgError);
        // Lookups do not throw for such a name, they just find nothing.
        CHECK(!store->hasValue(name));
        CHECK(!store->getSubStore(name));
    }
    CHECK_THROWS_AS(store->setString("a", makeUTF8String("2\0"sv)), CInvalidArgError);
    CHECK(store->getInt("a") == 1);
    CHECK(textsOf(store->getSubStoreNames()) == Names{"a"});
    // The content still has its original quotes and no mark, so none of the refused calls has
    // saved the file.
    CHECK(file() == content);
}

TEST_CASE_FIXTURE(Settings, "odd names, and a value with invalid bytes, leave a file that can be read") {
    const P<IValueStore> store = open();
    // These are odd but allowed: a name of one blank, a digit at the start, and a mark that is not
    // at the front. Each serves as the name of a sub-store and of a value in it.
    const String names[] = {"_", " ", "9", "a.b:c-d", L"€", L"a\uFEFF"};
    for (const String& name : names) store->getSubStore(name, AccessWrite)->setInt(name, 3);
    // F0 begins a sequence of four bytes that never comes. The value is accepted, and only that
    // byte is lost.
    store->setString("a", makeUTF8String("cut\xF0"));

    const P<IValueStore> later = open();
    for (const String& name : names) CHECK(later->getSubStore(name)->getInt(name) == 3);
    CHECK(later->getString("a") == "cut");
}

TEST_CASE_FIXTURE(Settings, "a parse error names the file and the line") {
    // The expected line is "?" where the error gives no line number. Several rows turn on the
    // encoding: a UTF-16 file is refused, a declared encoding other than Latin-1 does not help its
    // bytes, and a UTF-8 mark outweighs a Latin-1 declaration. The last row opens one element per
    // line and fails at 513, one level beyond the deepest allowed.
    const struct {
        std::string content;
        const char* line;
    } cases[] = {
        {"<s>\n<t>\n</u>\n</s>", "3"},
        {"<s a='1' a='2'/>", "1"},
        {"", "?"},
        {"<?xml version='1.0'?>\n(s a='1'/>", "?"},
        {"<1 a='1'/>", "?"},
        {"\xFF\xFE<\0s\0/\0>\0"s, "?"},
        {"<s a='ä'\nb='x\xE4'\nc='y'/>", "2"},
        {"<?xml version='1.0' encoding='windows-1251'?>\n<s a='\xEC\xE8\xF0'/>", "2"},
        {bom + "<?xml version='1.0' encoding='ISO-8859-1'?><s a='\xE4'/>", "1"},
        {repeated("<a>\n", 513) + repeated("</a>", 513), "513"},
    };
    for (const auto& [content, line] : cases) {
        // The message shows the bare file name with its space, not the path or the encoded URI.
        CHECK(descriptionOf<CParseError>([&] { openWith(content); }) ==
              "XML Parse Error in file 'my settings.xml', line "s + line + ".");
    }
}

TEST_CASE_FIXTURE(Settings, "a damaged file is refused or loads, and is left as it was") {
    const std::string sound =
        bom + "<?xml version=\"1.0\"?><s a='&#x20AC;日本' b=\"&amp;\"><!--c--><t u=v>w</t><![CDATA[x]]></s>";
    std::vector<std::string> damaged;
    // Takes every shorter beginning of the sound file, from the empty one on.
    for (size_t length = 0; length < sound.size(); ++length) damaged.push_back(sound.substr(0, length));
    Mutations mutations;
    for (int i = 0; i < 400; ++i) damaged.push_back(mutations.of(sound, "<>/?!-[]&#x;='\" s\0\xEF\xF0"sv));
    std::minstd_rand random;
    // The generator is passed by reference so that its state moves on. A copy would produce the
    // same 200 bytes twenty times.
    for (int i = 0; i < 20; ++i) std::ranges::generate(damaged.emplace_back(200, '\0'), std::ref(random));

    size_t refused = 0;
    for (const std::string& content : damaged) {
        try {
            // Reading the names makes sure that a file that loads can also be used. An exception
            // other than CParseError leaves the loop and fails the test.
            textsOf(openWith(content)->getValueNames());
        } catch (const CParseError&) {
            ++refused;
        }
        // Opening alone must never write, whether the content was refused or accepted.
        REQUIRE(file() == content);
    }
    // These two bounds guard the test itself: if everything were refused, or nothing, the damaged
    // files would prove little.
    CHECK(refused > 0);
    CHECK(refused < damaged.size());
}

TEST_CASE_FIXTURE(Settings, "no nesting overflows the stack, whatever seems to close it") {
    // Each piece opens an element and most add something that only looks like its end: inside
    // quotes, a comment, CDATA, a processing instruction or a broken reference. A depth check that
    // believes it would let 30,000 levels through to the parser.
    for (const char* level : {"<a>", "<a b='/>'>", "<a><!-- > </a> -->", "<a><![CDATA[></a>]]>", "<a>&#x</a>x41;",
                              "<a b='&#x'/>x41;'>", "<a><?xml version='></a>'?>", "<a><? <!-- >"}) {
        INFO(std::string(level));
        CHECK_THROWS_AS(openWith(repeated(level, 30'000)), CParseError);
    }
    // The reverse case: 600 rounds of siblings with "<a>" in comments, CDATA and quotes. The real
    // depth never exceeds two, so counting these as levels would refuse a sound file.
    CHECK(openWith("<s>" + repeated("<a/><a></a><!--<a>--><![CDATA[<a>]]><a b='<a>' />", 600) + "</s>")
              ->hasSubStore("a"));
}

TEST_CASE_FIXTURE(Settings, "a sub-store is made only as deep as it can be read back") {
    const auto deepest = [](P<IValueStore> store) {
        while (store->hasSubStore("a")) store = store->getSubStore("a", readWrite);
        return store;
    };
    // With 511 levels in the file, one more brings it to the limit of 512. A further one could be
    // written but not read back, so it is refused when it is made.
    put(repeated("<a>", 511) + repeated("</a>", 511));
    const P<IValueStore> last = deepest(open())->getSubStore("a", readWrite);
    last->setInt("n", 1);
    CHECK_THROWS_AS(last->getSubStore("a", readWrite), CInvalidArgError);
    last->save();
    CHECK(deepest(open())->getInt("n") == 1);
}

TEST_CASE_FIXTURE(Settings, "only a file that is not found is an empty store") {
    SUBCASE("another program holds it") {
        // The open stream locks the file. Treating this as an empty store would let the next save
        // wipe out settings that exist.
        const P<IOutStream> holder = openOutStream(uri.get());
        CHECK(descriptionOf([&] { open(); }) == utf8(getSystemMessage(ERROR_SHARING_VIOLATION)));
    }
    SUBCASE("it cannot be opened") {
        folder.makeFolder(L"my settings.xml");
        CHECK_THROWS_AS(open(), CFileAccessDeniedError);
    }
    SUBCASE("its drive is away") {
        // This relies on a machine without a drive Q.
        uri = CURI::create("file:///Q:/settings.xml");
        CHECK_THROWS_AS(open(), CFileNotFoundError);
    }
    SUBCASE("its folder is yet to be made") {
        uri = folder.uri(L"later\\settings.xml");
        // A missing folder counts as a missing file, so opening succeeds and the error comes with
        // the first change, which has to write.
        const P<IValueStore> store = open();
        CHECK(descriptionOf<CFileNotFoundError>([&] {
                  store->setInt("n", 1);
              }).ends_with("settings.xml' was not found."));
        folder.makeFolder(L"later");
        // The failed write did not lose the value: once the folder exists, save() stores it.
        store->save();
        CHECK(open()->getInt("n") == 1);
    }
}

TEST_CASE_FIXTURE(Settings, "reload takes the file's content, and keeps the old one if there is none to take") {
    const P<IValueStore> store = openWith("<s n='1'><t n='1'/></s>"), sub = store->getSubStore("t");
    // The file is cut off in the middle of an element. The failed reload must leave the loaded
    // values alone.
    put("<s n='2'");
    CHECK_THROWS_AS(store->reload(), CParseError);
    REQUIRE(DeleteFileW(folder.path(L"my settings.xml").c_str()));
    store->reload();
    put("<s n='3'><t n='3'/></s>");
    // A sub-store does not fetch the file: even with new content on disk, both stores keep their
    // old value of 1.
    sub->reload();
    CHECK(store->getInt("n") == 1);
    CHECK(sub->getInt("n") == 1);

    store->reload();
    CHECK(store->getInt("n") == 3);
    CHECK(store->getSubStore("t")->getInt("n") == 3);
    // A reload of the top store replaces the elements, so a sub-store from before has lost its own
    // and must be fetched again.
    CHECK_THROWS_AS(sub->getInt("n"), CInvalidObjectStateError);
}

TEST_CASE_FIXTURE(Settings, "sub-stores share their element and outlive the top store, but not the element") {
    P<IValueStore> top = openWith("<s><a><b><c/></b></a></s>");
    // Two objects over one element: what is set through one is seen through the other.
    const P<IValueStore> a = top->getSubStore("a", readWrite), twin = top->getSubStore("a", readWrite);
    const P<IValueStore> b = a->getSubStore("b", readWrite), c = b->getSubStore("c", readWrite);
    // The sub-stores must keep the document alive themselves, since no one else holds the top
    // store now.
    top = nullptr;
    a->setInt("n", 1);
    CHECK(twin->getInt("n") == 1);

    twin->deleteSubStore("b");
    // A new element of the same name does not revive the old stores: b and c belong to the deleted
    // one, c because it lay inside b.
    a->getSubStore("b", readWrite)->getSubStore("c", readWrite);
    for (const P<IValueStore>& gone : {b, c}) {
        const std::function<void()> operations[] = {
            [&] { gone->getString("n"); },      [&] { gone->setInt("n", 1); },
            [&] { gone->getSubStore("c"); },    [&] { gone->getValueNames(); },
            [&] { gone->getSubStoreNames(); },  [&] { gone->deleteValue("n"); },
            [&] { gone->deleteSubStore("c"); }, [&] { gone->save(); },
        };
        for (const auto& operation : operations) CHECK_THROWS_AS(operation(), CInvalidObjectStateError);
    }
}

TEST_CASE_FIXTURE(Settings, "no sub-store of a read-only store can be changed or made") {
    const std::string content = "<s><a/></s>";
    put(content);
    const P<IValueStore> store = open(AccessRead);
    // Both calls stand in one check, so it is left open which of them throws when write access is
    // asked of a read-only store.
    CHECK_THROWS_AS(store->getSubStore("a", readWrite)->setInt("n", 1), CError);
    CHECK_THROWS_AS(store->getSubStore("b", readWrite), CError);
    // Saving a read-only store raises no error and writes nothing, so the file stays as it was.
    store->save();
    CHECK(!store->hasSubStore("b"));
    CHECK(file() == content);
}
