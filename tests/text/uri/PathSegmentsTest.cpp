#include <kova/text/uri/PathSegments.h>

#include <support/URIs.h>

using namespace kova;
using namespace kova::test;

namespace {

size_t findSegment(const std::string& path, size_t from, const std::string& segment) {
    return ('/' + path + '/').find('/' + segment + '/', from);
}

/// The plain way, which searches the whole path again after each removal.
std::string removeOneByOne(std::string path) {
    for (size_t dot; (dot = findSegment(path, 0, ".")) != path.npos;) path.erase(dot, 2);
    for (size_t start = 0, dots; (dots = findSegment(path, start, "..")) != path.npos;) {
        if (dots <= start + 1) {
            start = dots + 2;
        } else {
            const size_t previous = path.rfind('/', dots - 2) + 1;
            path.erase(previous, dots + 3 - previous);
        }
    }
    return path;
}

std::string removed(const std::string& text) {
    String path = makeUTF8String(text);
    removeDotSegments(path);
    return utf8(path);
}

}  // namespace

TEST_CASE("dot segments go, except those that have nothing to remove") {
    const struct {
        const char *path, *expected;
    } cases[] = {{"/a/b/..", "/a/"},
                 {"/a/b/../", "/a/"},
                 {"/a/./b", "/a/b"},
                 {".", ""},
                 {"./", ""},
                 {"a/..", ""},
                 {"../../a", "../../a"},
                 {"a/../../b", "../b"},
                 {"/a/../../b", "/../b"},
                 {"/a//../b", "/a/b"},
                 {"/é/😀/../.x", "/é/.x"}};
    for (auto [path, expected] : cases) CHECK(removed(path) == expected);

    for (const String& original : {String(null), String(L"/a../.b/..."), String(L"/../a")}) {
        String path = original;
        removeDotSegments(path);
        CHECK(path.get() == original.get());
    }
}

TEST_CASE("removing dot segments in one pass agrees with removing them one by one, on every short path") {
    std::vector<std::string> paths{""};
    for (size_t next = 0; paths[next].size() < 9; ++next) {
        for (char c : {'a', '.', '/'}) paths.push_back(paths[next] + c);
    }
    for (const std::string& path : paths) {
        if (removed(path) != removeOneByOne(path)) FAIL(path);
    }
}

TEST_CASE("only whole segments are found") {
    const struct {
        const char* path;
        int32_t from;
        const wchar_t* segment;
        int32_t expected;
    } cases[] = {{"/a..b/..", 0, L"..", 6}, {"../..", 0, L"..", 0}, {"../../", 1, L"..", 3},
                 {"/.../a.", 0, L".", -1},  {"a//b", 0, L"", 2},    {"a", 0, L"", -1}};
    for (auto [path, from, segment, expected] : cases) {
        const String text = path;
        CHECK(findPathSegment(text, text->positionOf(from), segment).charIndex == expected);
    }
}

TEST_CASE("merging replaces the base's last segment and loses no character") {
    CHECK(utf8(mergePaths("/a/b/c", "../d")) == "/a/d");
    CHECK(utf8(mergePaths("/a/b", null)) == "/a/");
    CHECK(utf8(mergePaths("a", "./b")) == "b");
    CHECK(utf8(mergePaths(null, "./b")) == "./b");
    CHECK(utf8(mergePaths(makeLatin1String("/\xE4/"), L"€")) == "/ä/€");
}

TEST_CASE("a URI's segments are those of its raw path") {
    const struct {
        const char* uri;
        std::vector<std::string> segments;
    } cases[] = {{"s://h/a%20/b/", {"a%20", "b"}},
                 {"/a%ED%A0%80", {"a\xED\xA0\x80"}},
                 {"a//b", {"a", "", "b"}},
                 {"s://h/", {}},
                 {"s://h", {}}};
    for (const auto& [uri, segments] : cases) CHECK(textsOf(getURIPathSegments(parsed(uri))->getEnum()) == segments);
}
