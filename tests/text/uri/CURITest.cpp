#include <kova/core/errors/ObjectErrors.h>
#include <kova/text/encoding/ICharEncoding.h>

#include <support/URIs.h>

#include <random>

using namespace kova;
using namespace kova::test;

namespace {

struct Component {
    const char* label;
    bool (IURI::*has)() const;
    String (IURI::*raw)() const;
    String (IURI::*decoded)() const;
};

/// The components that are present, each as "label=raw", followed by ">decoded" where that differs.
std::string describe(const IURI& uri, std::initializer_list<Component> components) {
    std::string result;
    for (auto [label, has, getRaw, getDecoded] : components) {
        const String raw = (uri.*getRaw)(), decoded = (uri.*getDecoded)();
        if (raw->isNull() == (uri.*has)() || raw->isNull() != decoded->isNull()) FAIL("half present: ", label);
        if (raw->isNull()) continue;
        result += (result.empty() ? "" : " ") + std::string(label) + "=" + utf8(raw);
        if (utf8(decoded) != utf8(raw)) result += ">" + utf8(decoded);
    }
    return result;
}

std::string mainParts(const IURI& uri) {
    return describe(uri, {{"scheme", &IURI::hasScheme, &IURI::getScheme, &IURI::getScheme},
                          {"authority", &IURI::hasAuthority, &IURI::getRawAuthority, &IURI::getAuthority},
                          {"user", &IURI::hasUserInfo, &IURI::getRawUserInfo, &IURI::getUserInfo},
                          {"host", &IURI::hasHost, &IURI::getHost, &IURI::getHost},
                          {"port", &IURI::hasPort, &IURI::getPortText, &IURI::getPortText},
                          {"path", &IURI::hasPath, &IURI::getRawPath, &IURI::getPath},
                          {"query", &IURI::hasQuery, &IURI::getRawQuery, &IURI::getQuery},
                          {"fragment", &IURI::hasFragment, &IURI::getRawFragment, &IURI::getFragment}});
}

std::string pathParts(const IURI& uri) {
    return describe(uri, {{"directory", &IURI::hasDirectory, &IURI::getRawDirectory, &IURI::getDirectory},
                          {"file", &IURI::hasFileName, &IURI::getRawFileName, &IURI::getFileName},
                          {"name", &IURI::hasName, &IURI::getRawName, &IURI::getName},
                          {"extension", &IURI::hasExtension, &IURI::getRawExtension, &IURI::getExtension}});
}

/// A URI of another kind, which has a host but tells of no authority.
class CHostOnly : public CURI {
public:
    using CURI::CURI;
    String getAuthority() const override { return null; }
    String getRawAuthority() const override { return null; }
};

class RandomTexts {
public:
    size_t below(size_t limit) { return random_() % limit; }

    std::string pick(std::initializer_list<const char*> pieces) { return pieces.begin()[below(pieces.size())]; }

    std::string join(std::initializer_list<const char*> pieces) {
        std::string text;
        for (size_t count = below(12); count > 0; --count) text += pick(pieces);
        return text;
    }

private:
    std::mt19937 random_{2396};
};

}  // namespace

TEST_CASE("a text is split at its separators") {
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"s://u:p@h:81/a/b.txt?x=1#f",
         "scheme=s authority=u:p@h:81 user=u:p host=h port=81 path=/a/b.txt query=x=1 fragment=f"},
        {"S://%75@H%41/a%20b?%3F?#%23#",
         "scheme=S authority=%75@H%41>u@HA user=%75>u host=H%41 path=/a%20b>/a b query=%3F?>?? fragment=%23#>##"},
        {"s://u:p@h@i", "scheme=s authority=u:p@h@i user=u:p host=h@i"},
        {"s://[::1]:81", "scheme=s authority=[::1]:81 host=[::1] port=81"},
        {"s://[::1]?q/r", "scheme=s authority=[::1] host=[::1] query=q/r"},
        {"s://h?#", "scheme=s authority=h host=h query= fragment="},
        {"file:///c:/x", "scheme=file authority= host= path=/c:/x"},
        {"s:/a/./b/%2E%2e/c", "scheme=s path=/a/./b/%2E%2e/c>/a/c"},
        {"s:/a%00b%zz", "scheme=s path=/a%00b%zz"},
        {"mailto:a.b?subject=x#y", "scheme=mailto path=a.b?subject=x#y"},
        {R"(C:\dir\f)", R"(scheme=C path=\dir\f)"},
        {"s:", "scheme=s path="},
        {":x", "scheme= path=x"},
        {"//", "authority= host="},
        {"a/b:c", "path=a/b:c"},
        {"😀?é:#€", "path=😀 query=é: fragment=€"},
        {"#a?b", "fragment=a?b"},
        {"", ""}};
    for (auto [text, expected] : cases) {
        CHECK(mainParts(parsed(text)) == expected);
        CHECK(utf8(parsed(text).toString()) == text);
    }
}

TEST_CASE("the scheme-specific part is all that follows the scheme") {
    const CURI uri(L"s://h/a%20b?q#f");
    CHECK(utf8(uri.getRawSchemeSpecificPart()) == "//h/a%20b?q#f");
    CHECK(utf8(uri.getSchemeSpecificPart()) == "//h/a b?q#f");
    CHECK(utf8(parsed("a/b:c").getSchemeSpecificPart()) == "a/b:c");
    CHECK(CURI().getSchemeSpecificPart()->isNull());
    CHECK(!CURI(null, null).getSchemeSpecificPart()->isNull());
}

TEST_CASE("a path is split into directory, name and extension") {
    const struct {
        const char *text, *expected;
    } cases[] = {{"/a/b.c.txt", "directory=/a/ file=b.c.txt name=b.c.txt extension=.txt"},
                 {"/%61/%62.%63", "directory=/%61/>/a/ file=%62.%63>b.c name=%62.%63>b.c extension=.%63>.c"},
                 {"/a/b.c/", "directory=/a/ file=b.c"},
                 {"/a//", "directory=/a/ file="},
                 {"a.b/c", "directory=a.b/ file=c name=c"},
                 {"/a/./b/../c", "directory=/a/./b/../ file=c name=c"},
                 {".profile", "file=.profile name=.profile extension=.profile"},
                 {"s:", "file= name="},
                 {"/", "directory=/"},
                 {"a/", ""},
                 {"s://h", ""}};
    for (auto [text, expected] : cases) CHECK(pathParts(parsed(text)) == expected);
}

TEST_CASE("a URI tells what kind it is") {
    const struct {
        bool (IURI::*test)() const;
        std::vector<const char*> yes, no;
    } cases[] = {{&IURI::isEmpty, {"", "a/.."}, {"//", "s:", "a", "?", "#"}},
                 {&IURI::isRelative, {"", "//h/a:b"}, {"s:a", ":"}},
                 {&IURI::isHierarchical, {"", "a", "s:/a"}, {"s:a/b", "s:"}},
                 {&IURI::hasTrailingSlash, {"a/", "/a/b/..", "a%2F"}, {"", "/a", "a?/"}},
                 {&IURI::isRootPath, {"s://h/", "/a/.."}, {"s://h", "/a"}},
                 {&IURI::isRootDirectory, {"/", "/a", "/a/"}, {"a", "/a/b"}}};
    for (const auto& [test, yes, no] : cases) {
        for (std::string text : yes) CHECK_MESSAGE((parsed(text).*test)(), text);
        for (std::string text : no) CHECK_MESSAGE(!(parsed(text).*test)(), text);
    }

    CHECK(!CURI(CHostOnly(L"//h")).isEmpty());

    const CURI blank;
    CHECK((blank.isEmpty() && blank.isRelative() && blank.isHierarchical() && blank.getPort() == -1));
    CHECK(mainParts(blank) + pathParts(blank) + utf8(blank.toString()) == "");
}

TEST_CASE("schemes and extensions are tested whole, ignoring case") {
    CHECK(parsed("S:/a").isScheme("s"));
    CHECK(!parsed("sx:/a").isScheme("s"));
    CHECK(!parsed("/a").isScheme(""));
    CHECK(parsed("/a.xml").isExtension(".XML"));
    CHECK(!parsed("/a.xml").isExtension("xml"));
    CHECK(!parsed("/a.").isExtension(""));
    CHECK(parsed("/a").isExtension(""));
    CHECK(!parsed("/a").isExtension(".xml"));
}

TEST_CASE("a port is a decimal number that fits") {
    CHECK(parsed("s://h/").getPort() == -1);
    CHECK(parsed("s://h:000000000081/").getPort() == 81);
    CHECK(CURI("s", null, "h", "2147483647").getPort() == 2147483647);
    for (const char* port :
         {"", "8x", "-1", "0x1F", "2147483648", "4294967295", "4294967377", "18446744073709551697"}) {
        CHECK(descriptionOf<CParseError>([&] { CURI("s://h:" + String(port) + "/"); }) == "Error parsing integer.");
        CHECK(descriptionOf<CParseError>([&] { CURI("s", null, "h", port); }) == "Error parsing integer.");
    }
}

TEST_CASE("non-ASCII characters stand for themselves, and are escaped only in the ASCII text") {
    const CURI uri(makeLatin1String("s:/%C3%A9%E9\xE4%E2%82%AC%20"));
    CHECK(mainParts(uri) == "scheme=s path=/ééä€%20>/ééä€ ");
    CHECK(utf8(uri.toASCIIString()) == "s:/%C3%A9%C3%A9%C3%A4%E2%82%AC%20");
    CHECK(utf8(uri.toUTF8String()) == "s:/ééä€%20");
    CHECK(uri.toUTF8String()->hasEncodingId(UTF8EncodingId));
}

TEST_CASE("an unpaired surrogate is not lost, however it arrives") {
    for (const CURI& uri :
         {CURI(L"/a\xD800z"), parsed("/a\xED\xA0\x80z"), parsed("/a%ED%A0%80z"), CURI(null, L"/a\xD800z")}) {
        CHECK(utf8(uri.toASCIIString()) == "/a%ED%A0%80z");
    }
    const String plain = L"a \xD800z";
    CHECK(utf8(CURI(null, L"/a \xD800z", null, null, plain, plain, plain).toASCIIString()) ==
          "//a%20%ED%A0%80z@/a%20%ED%A0%80z?a%20%ED%A0%80z#a%20%ED%A0%80z");
}

TEST_CASE("components are escaped, each with its own set, and put together") {
    const String all = R"(;:,&=+$/@?#% \)";
    CHECK(utf8(CURI("s", all, "h", "081", all, all, all).toString()) ==
          "s://;:,&=+$%2F%40%3F%23%25%20%5C@h:081/;:,&=+$/@%3F%23%25%20%5C"
          "?;:,&=+$/@?%23%25%20%5C#;:,&=+$/@?%23%25%20%5C");

    const struct {
        CURI uri;
        const char* expected;
    } cases[] = {{{"s", null, ""}, "scheme=s authority= host="},
                 {{null, null, null, "81"}, "authority=:81 port=81"},
                 {{null, "a/./b/../c", "h"}, "authority=h host=h path=/a/c"},
                 {{null, "a:%41"}, "path=a:%2541>a:%41"},
                 {{null, null, L"€", null, makeLatin1String("\xE4")}, "authority=ä@€ user=ä host=€"}};
    for (const auto& [uri, expected] : cases) {
        CHECK(mainParts(uri) == expected);
        CHECK(uri.isRelative() == !uri.hasScheme());
    }
    CHECK(pathParts(CURI("s", "a/b c.d")) == "directory=a/ file=b%20c.d>b c.d name=b%20c.d>b c.d extension=.d");
    CHECK(CURI("s", "a").isHierarchical());
    CHECK(CURI(null, "").isEmpty());
}

TEST_CASE("the URIs of the directory and the folder keep the other components") {
    const struct {
        const char *text, *directory, *folder;
    } cases[] = {{"s://u@h:81/a%20/b.txt?q#f", "s://u@h:81/a%20/?q#f", "s://u@h:81/a%20/?q#f"},
                 {"s://h/a/b/", "s://h/a/", "s://h/a/b/"},
                 {"a/", "none", "a/"},
                 {"b.txt", "none", "none"}};
    const auto textOf = [](const P<IURI>& uri) { return uri ? utf8(uri->toString()) : "none"; };
    for (auto [text, directory, folder] : cases) {
        CHECK(textOf(parsed(text).getDirectoryURI()) == directory);
        CHECK(textOf(parsed(text).getFolderURI()) == folder);
    }
}

TEST_CASE("query parameters are found by their whole name") {
    const struct {
        const char *text, *name, *value;
    } cases[] = {{"?a=1&b=2%203", "B", "2 3"}, {"?a=1&a=2", "a", "1"},   {"?ab=1&a=&c", "a", ""},
                 {"?a=b=c", "a", "b=c"},       {"?a=%2541", "a", "A"},   {"?a=1%26b=2", "b", "2"},
                 {"?a&b", "b", nullptr},       {"?ba=1&", "a", nullptr}, {"/a=1", "a", nullptr}};
    for (auto [text, name, value] : cases) {
        const String found = parsed(text).getQueryParameter(name);
        CHECK(found->isNull() == !value);
        CHECK(found == String(value));
    }
    CHECK(utf8(CURI(null, null, null, null, null, "a=1%262&b=3").getQueryParameter("a")) == "1&2");

    using Names = std::vector<std::string>;
    CHECK(textsOf(parsed("?x=1&y&&%7A==&x&").getQueryParameterNames()) == Names{"x", "y", "", "z", "x"});
    CHECK(textsOf(parsed("/a").getQueryParameterNames()).empty());
}

TEST_CASE("copies have every component, and go their own way") {
    const P<IURI> original = CURI::create("//u%20@h:81/d%20/n%20.e%20?q%20#f%20");
    CURI assigned(L"other:thing"), fromPointer;
    assigned = *original;
    fromPointer = &assigned;
    const P<IURI> clone = cloneURI(original.get());

    for (const IURI* copy : std::initializer_list<const IURI*>{&assigned, &fromPointer, clone.get()}) {
        CHECK(mainParts(*copy) + pathParts(*copy) == mainParts(*original) + pathParts(*original));
        CHECK(copy->getSchemeSpecificPart().get() == original->getSchemeSpecificPart().get());
        CHECK((copy->getPort() == 81 && copy->isRelative() && copy->isHierarchical()));
    }
    clone->resolveAgainst(parsed("s:/"));
    CHECK(!original->hasScheme());
    CHECK(!parsed("s:a").clone()->isHierarchical());
    CHECK(!cloneURI(nullptr));
    CHECK_THROWS_AS(assigned = static_cast<const CURI*>(nullptr), CInvalidArgError);
}

TEST_CASE("a text of a million characters is no burden") {
    // Work that grew with the square of the length would take hours here.
    const int count = 60'000;
    const CURI uri = parsed("s:/" + repeated("%C3%A9%20/./", count) + repeated("../", count) + "x");
    CHECK(utf8(uri.getPath()) == "/x");
    CHECK(CURI(null, makeUTF8String(repeated("é ", count))).toASCIIString()->getLength() == 9 * count);
}

TEST_CASE("a random text gives itself back, unless its port is bad") {
    RandomTexts random;
    for (int round = 0; round < 3000; ++round) {
        const std::string text = random.join(
            {":", "/", "//", "?", "#", "@", "[", "]", ".", "..", "%", "%2F", "%00", "%25", "1", "s", " ", "é", "😀"});
        CAPTURE(text);
        try {
            REQUIRE(utf8(parsed(text).toString()) == text);
        } catch (const CParseError&) {
            REQUIRE(text.find(':', text.find("//")) != text.npos);
        }
    }
}

TEST_CASE("a mutated text parses or has a bad port, and every operation on it answers") {
    RandomTexts random;
    const CURI base(L"file://h/a/b");
    for (int round = 0; round < 2000; ++round) {
        std::string text =
            random.pick({"file://u:p@h:81/a/../b%20c/%C3%A9.txt?x=1&y=%E2%82%AC#f", "../😀/%F0%9F%98%80"});
        for (size_t edits = 1 + random.below(4); edits > 0; --edits) {
            text.replace(random.below(text.size()), random.below(3), random.below(3), char(random.below(256)));
        }
        CAPTURE(text);
        CURI uri;
        try {
            uri = parsed(text);
        } catch (const CParseError&) {
            continue;
        }
        const String ascii = uri.toASCIIString();
        REQUIRE(CURI(ascii).toASCIIString() == ascii);
        CHECK_NOTHROW(pathParts(uri), uri.getFolderURI(), uri.getQueryParameterNames(), uri.getQueryParameter("y"),
                      uri.isWithin(uri), uri.resolveAgainst(base), uri.makeRelativeTo(base), mainParts(uri));
    }
}

TEST_CASE("random components come back from their URI, and from its text") {
    RandomTexts random;
    const auto part = [&] {
        return makeUTF8String(random.join({":", "/", "?", "#", "@", "%", "%41", "%C3%A9", "%00", "\\", " ", "a", "😀"}));
    };
    for (int round = 0; round < 1000; ++round) {
        const String path = "/" + part(), user = part(), query = part(), fragment = part();
        const CURI composed("s", path, "h", "81", user, query, fragment);
        REQUIRE((composed.getPath() == path && composed.getUserInfo() == user));
        REQUIRE((composed.getQuery() == query && composed.getFragment() == fragment));
        REQUIRE(mainParts(CURI(composed.toASCIIString())) == mainParts(composed));
    }
}
