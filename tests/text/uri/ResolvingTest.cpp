#include <support/URIs.h>

using namespace kova;
using namespace kova::test;

namespace {

std::string resolved(const char* base, const char* reference) {
    return utf8(CURI(parsed(base), parsed(reference)).toString());
}

}  // namespace

TEST_CASE("a reference resolves against its base") {
    const struct {
        const char *reference, *expected;
    } cases[] = {{"g", "s://a/b/c/g"},
                 {"./g/", "s://a/b/c/g/"},
                 {"/g", "s://a/g"},
                 {"//g", "s://g"},
                 {"?y", "s://a/b/c/?y"},
                 {"g?y#s", "s://a/b/c/g?y#s"},
                 {"#s", "s://a/b/c/d;p?q#s"},
                 {"", "s://a/b/c/d;p?q"},
                 {".", "s://a/b/c/"},
                 {"../g", "s://a/b/g"},
                 {"../..", "s://a/"},
                 {"../../../../g", "s://a/../../g"},
                 {"/./g", "s://a/./g"},
                 {"g:h", "g:h"},
                 {"s:g", "s:g"}};
    for (auto [reference, expected] : cases) CHECK(resolved("s://a/b/c/d;p?q#f", reference) == expected);
    CHECK(resolved("x/y", "a/b") == "x/a/b");
}

TEST_CASE("a base without a path does not have its host's name lengthened") {
    CHECK(resolved("s://h", "a/b") == "s://h/a/b");
    CHECK(resolved("s://h", "?q") == "s://h?q");
}

TEST_CASE("resolving brings every component up to date") {
    const CURI base(L"s://u%20@h:81/d/x.old?q");
    const CURI uri(base, parsed("a%20b.new?y"));
    CHECK(!uri.isRelative());
    CHECK(utf8(uri.getSchemeSpecificPart()) == "//u @h:81/d/a b.new?y");
    CHECK(utf8(uri.getAuthority()) == "u @h:81");
    CHECK(utf8(uri.getUserInfo()) == "u ");
    CHECK(uri.getPort() == 81);
    CHECK(utf8(uri.getDirectory()) == "/d/");
    CHECK(utf8(uri.getName()) == "a b.new");

    CHECK(utf8(CURI(base, parsed("#%73")).getSchemeSpecificPart()) == "//u @h:81/d/x.old?q#s");
    CHECK(!CURI(base, parsed("//g")).isRelative());
    CHECK(CURI(parsed("x/y"), parsed("a")).isRelative());
}

TEST_CASE("the result stays on the base's host, whatever that is called") {
    for (const char* host : {"server@SSL", "server@SSL@443", "fe80::1x"}) {
        const CURI uri(CURI("file", "/dav/", host), parsed("entry"));
        CHECK(utf8(uri.getHost()) == host);
        CHECK((!uri.hasUserInfo() && !uri.hasPort()));
    }
}

TEST_CASE("a URI is made relative to a base that is taken for a folder") {
    const struct {
        const char *uri, *base, *expected;
    } cases[] = {{"s://h/x/y/z.txt", "s://h/x/", "y/z.txt"},
                 {"s://h/x/y/z.txt", "s://h/x/w", "../y/z.txt"},
                 {"s://h/x/y%20/", "s://h/x/", "y%20/"},
                 {"s://h/x", "s://h/x/y/z/", "../../"},
                 {"s://h/x/y", "s://h/x/y", ""},
                 {"s://h/a/b?q#f", "s://h/", "a/b?q#f"},
                 {"s://h1/a/b", "s://h2/a/", "b"},
                 {"s://h/a/b", "s://h/A/", "s://h/a/b"},
                 {"s://h/a/b", "S://h/a/", "s://h/a/b"},
                 {"/a/b", "/a/", "/a/b"}};
    for (auto [text, base, expected] : cases) {
        CURI uri = parsed(text);
        uri.makeRelativeTo(parsed(base));
        CHECK(utf8(uri.toString()) == expected);
        CHECK(uri.hasPath());
    }

    CURI uri(L"s://u@h:81/x/a%20b?q");
    uri.makeRelativeTo(parsed("s:/x/"));
    CHECK((uri.isRelative() && !uri.hasScheme() && !uri.hasAuthority() && !uri.hasUserInfo() && !uri.hasHost()));
    CHECK((!uri.hasPort() && uri.getPort() == -1 && !uri.hasDirectory()));
    CHECK(utf8(uri.getSchemeSpecificPart()) == "a b?q");
}

TEST_CASE("a URI is within the folder whose path it continues") {
    const struct {
        const char *uri, *other;
        bool within;
    } cases[] = {{"s://h/a/b", "s://other/a/", true}, {"s:/a/", "s:/a/", true},  {"s:/a", "s:/a", true},
                 {"s:/a/b", "s:/a", false},           {"s:/ab", "s:/a/", false}, {"s:/A/b", "s:/a/", false},
                 {"S:/a/b", "s:/a/", false},          {"/a/b", "/a/", false},    {":/a/b", "/a/", false}};
    for (auto [uri, other, within] : cases) CHECK_MESSAGE(parsed(uri).isWithin(parsed(other)) == within, uri);
}

TEST_CASE("a URI whose dot segments lead out of a folder is not within it") {
    const struct {
        const char* below;
        bool asFile, asOther;
    } cases[] = {{"x/../b", true, true},
                 {"..b/./...", true, true},
                 {R"(x\..\b)", true, true},
                 {"..", false, false},
                 {"./x/../../b", false, false},
                 {"%2e%2E/b", false, false},
                 {"..%2Fb", false, false},
                 {R"(x\y/../../b)", false, false},
                 {R"(..\b)", false, true},
                 {"..%5Cb", false, true},
                 {R"(\..\b)", false, true},
                 {"/../b", false, true},
                 {R"(p\q\r/../..\..\b)", false, true}};
    for (auto [below, asFile, asOther] : cases) {
        const std::string path = std::string("///a/") + below;
        CAPTURE(path);
        CHECK(parsed("file:" + path).isWithin(parsed("file:///a/")) == asFile);
        CHECK(parsed("s:" + path).isWithin(parsed("s:///a/")) == asOther);
    }

    const CURI folder(L"file:///a/");
    CHECK(!CURI(folder, parsed("%2E%2E/b")).isWithin(folder));
    CHECK(!parsed("s:/../b").isWithin(parsed("s:/")));
    CHECK(!parsed("s:/a/../b").isWithin(parsed("s:/a/.")));
    CHECK(parsed("s:/x/../a/b").isWithin(parsed("s:/x/../a/")));
}
