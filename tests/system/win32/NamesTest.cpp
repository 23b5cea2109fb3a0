/*
 * Checks how the system turns URIs into paths and back, makes valid file names and paths, and
 * composes the URI that an item gets when it moves from a source folder to a target folder. The
 * first cases compare single results. The composing ones are tables of URI texts that
 * checkCompositions parses, composes and compares, where the text "null" stands for no result.
 * Together they fix which items may be composed and that the result stays inside the target
 * folder.
 */
#include <kova/system/ISystem.h>

#include <support/Test.h>
#include <support/URIs.h>

using namespace kova;
using namespace kova::test;

namespace {

// An empty source is passed on as an empty URI, not as a null pointer.
struct Composition {
    const char *item, *source, *target, *expected;
};

void checkCompositions(std::initializer_list<Composition> cases) {
    for (const Composition& row : cases) {
        CAPTURE(std::string(row.item));
        CAPTURE(std::string(row.target));
        const CURI item = parsed(row.item), source = parsed(row.source), target = parsed(row.target);
        const P<IURI> result = getSystem()->composeURI(&item, &source, &target);
        CHECK((result ? utf8(result->toString()) : "null") == row.expected);
        // The item is compared with a fresh parse of its text, since composing must leave its
        // arguments as they were.
        CHECK(utf8(item.toString()) == utf8(parsed(row.item).toString()));
    }
}

}  // namespace

TEST_CASE("the system converts between URIs and paths") {
    const P<IURI> uri = pathToURI(LR"(C:\a b\)");
    CHECK(utf8(uri->toString()) == "file:///C:/a%20b/");
    CHECK(utf8(uriToPath(uri.get())) == R"(C:\a b\)");

    const CURI address("http://host/a");
    // Without the flag a URI that is no file has an empty path; with it, its own text comes back.
    CHECK(utf8(uriToPath(&address)) == "");
    CHECK(utf8(uriToPath(&address, true)) == "http://host/a");
}

TEST_CASE("what a file's name cannot hold is replaced, escaped or removed") {
    // A null replacement escapes each forbidden character, so '<' becomes %3C, while an empty one
    // removes it. The replacement itself is not checked, so "::" goes in with its colons. A
    // percent sign is allowed in a name and stays.
    const struct {
        String name, replacement;
        const char* expected;
    } cases[] = {
        {L"a:b", "_", "a_b"},
        {L"a:b", "", "ab"},
        {L"<>:\"/\\|?*\t\n\r", null, "%3C%3E%3A%22%2F%5C%7C%3F%2A%09%0A%0D"},
        {L"% .\U0001F600?", "::", "% .\U0001F600::"},
        {makeLatin1String("\xE4*"), L"\u2217", "\u00E4\u2217"},
        {null, "_", ""},
    };
    for (const auto& [name, replacement, expected] : cases) {
        const String result = getSystem()->makeValidFileName(name, replacement);
        CHECK(utf8(result) == expected);
        // Even a null name gives an empty string and not a null one.
        CHECK_FALSE(result->isNull());
    }
}

TEST_CASE("a path keeps its slashes, and if asked its drive's colon") {
    // The colon stays only behind a single drive letter at the start, or behind one leading slash
    // as in "/C:/a". In "ab:c" and "/:ab:" it is replaced although the flag is set. Backslashes
    // are not kept as slashes are.
    const struct {
        const wchar_t* path;
        bool keepDriveColon;
        const char* expected;
    } cases[] = {{L"C:/x:y", true, "C:/x-y"}, {L"C:/x:y", false, "C-/x-y"}, {L"/C:/a\\b", true, "/C:/a-b"},
                 {L"/:ab:", true, "/-ab-"},   {L"ab:c", true, "ab-c"},      {L"C*", true, "C-"}};
    for (const auto [path, keep, expected] : cases)
        CHECK(utf8(getSystem()->makeValidPath(path, "-", keep)) == expected);
}

TEST_CASE("an item moves from its folder to the same place in another") {
    // What counts is where the item ends up: "../dst/a" leaves D:/dst/ and comes back, and
    // "a/../..b" comes down to "..b", a plain name. When names are made valid, a colon turns into
    // its escape with an underscore for the percent sign, so a:b gives a_3Ab, and a lone % gives
    // an underscore.
    checkCompositions({
        {"file:///C:/src/a/b.txt", "file:///C:/src/", "file:///D:/dst/", "file:///D:/dst/a/b.txt"},
        {"file:///C:/src/a%25/", "file:///C:/src/", "file://host/share/", "file://host/share/a%25/"},
        {"file:///C:/src/", "file:///C:/src/", "file:///D:/dst/", "file:///D:/dst/"},
        {"a/../..b", "file:///C:/src/", "file:///D:/dst/", "file:///D:/dst/..b"},
        {"../dst/a", "file:///C:/src/", "file:///D:/dst/", "file:///D:/dst/a"},
        {"a", "file:///C:/src/", "file:///D:/x/../dst/", "file:///D:/dst/a"},
        {"a", "", "registry:HKEY_USERS/key/", "registry:HKEY_USERS/key/a"},
        // From another scheme into a folder of files, names are made valid.
        {"wpd://device/music/a:b/50%25", "wpd://device/music/", "file:///D:/dst/", "file:///D:/dst/a_3Ab/50_"},
        {"/..%5Ca", "", "file:///D:/dst/", "file:///D:/dst/.._5Ca"},
        // A device's folder passes its fragment on.
        {"file:///C:/src/a", "file:///C:/src/", "wpd://device/dst/#id", "wpd://device/dst/a#id"},
        {"/a", "", "wmd://device/dst/#id", "wmd://device/dst/a#id"},
        {"a", "", "http://host/dst/#id", "http://host/dst/a"},
    });
}

TEST_CASE("unsuitable arguments compose to null") {
    // In order: an empty item, a source without its final slash, one without a scheme, the same
    // two flaws in the target, and items that lie on another scheme or drive than the source.
    checkCompositions({
        {"", "file:///C:/src/", "file:///D:/dst/", "null"},
        {"file:///C:/src/a", "file:///C:/src", "file:///D:/dst/", "null"},
        {"file:///C:/src/a", "/C:/src/", "file:///D:/dst/", "null"},
        {"file:///C:/src/a", "file:///C:/src/", "file:///D:/dst", "null"},
        {"a", "file:///C:/src/", "dst/", "null"},
        {"http://host/src/a", "file:///src/", "file:///D:/dst/", "null"},
        {"file:///E:/src/a", "file:///C:/src/", "file:///D:/dst/", "null"},
    });
    CHECK_FALSE(getSystem()->composeURI(nullptr, nullptr, nullptr));
}

TEST_CASE("nothing is composed outside the target folder") {
    // The ways out are spelled plainly, escaped in either case, with backslashes, and as absolute
    // paths with a drive or host. "../dst2/a" shows that a common beginning is not enough:
    // D:/dst2/a starts with D:/dst but lies outside D:/dst/.
    for (const char* item :
         {"..", "../a", "a/../../b", "../dst2/a", "%2E%2E/a", "%2e%2e%2Fa", "..\\a", "..%5Ca", "a\\..\\..\\b",
          "a//%2E%2E/%2E%2E/b", "../../../../a", "/D:/a", "/D:/dst/../a", "//host/D:/dst/a", "//host"}) {
        checkCompositions({{item, "file:///C:/src/", "file:///D:/dst/", "null"},
                           {item, "file:///C:/src/", "wpd://device/D:/dst/", "null"}});
    }
    checkCompositions({
        {"file:///C:/other/a", "file:///C:/src/", "file:///D:/dst/", "null"},
        {"file:///C:/src/../a", "file:///C:/src/", "file:///D:/dst/", "null"},
        {"wpd://device/src/%2E%2E/a", "wpd://device/src/", "file:///D:/dst/", "null"},
        {"../a", "", "wpd://device/dst/#id", "null"},
        {"../a", "", "wpd://device/", "null"},
    });
}
