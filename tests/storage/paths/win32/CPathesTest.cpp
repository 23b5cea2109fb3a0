#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/paths/win32/CPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/UniqueHandle.h>
#include <kova/win32/WideText.h>

#include <support/ScratchFolder.h>
#include <support/URIs.h>

#include <random>

using namespace kova;
using namespace kova::test;

namespace {

using win32::toWide;

std::wstring pathOf(const IURI& uri) { return toWide(uriToWindowsPath(&uri)); }

std::wstring padded(std::wstring start, size_t length) { return start.append(length - start.size(), L'x'); }

std::wstring expanded(const std::wstring& text) {
    return toWide(getPathes()->expandEnvironmentStrings(makeWCharString(text)));
}

}  // namespace

TEST_CASE("a file URI, or one without a scheme, gives its Windows path") {
    const struct {
        const char* uri;
        const wchar_t* path;
    } cases[] = {{"file:///C:/dir/a%20b%23%C3%A9.txt?q#f", LR"(C:\dir\a b#é.txt)"},
                 {"FILE://server/share/a.txt", LR"(\\server\share\a.txt)"},
                 {"file://server", LR"(\\server\)"},
                 {"file://server@SSL@443/dav/a.txt", LR"(\\server@SSL@443\dav\a.txt)"},
                 {"file://s%65rver@SSL/dav/a.txt", LR"(\\server@SSL\dav\a.txt)"},
                 {"file://user:password@server/share/a.txt", LR"(\\server\share\a.txt)"},
                 {"file:///C:/a%00b", LR"(C:\a%00b)"},
                 {"file:///C:/../x", LR"(C:\x)"},
                 {"file:///C%3A/a/%2E%2E/../../x%20y/", LR"(C:\x y\)"},
                 {"dir/a.txt", LR"(dir\a.txt)"},
                 {"/dir/a.txt", LR"(dir\a.txt)"},
                 {"registry://HKEY_CURRENT_USER/x", L""},
                 {"", L""}};
    for (auto [uri, path] : cases) CHECK(pathOf(parsed(uri)) == path);

    const CURI other(L"registry://key/a%20b");
    CHECK(utf8(uriToWindowsPath(&other, true)) == "registry://key/a%20b");
    CHECK_THROWS_AS(uriToWindowsPath(nullptr), CInvalidArgError);
}

TEST_CASE("a Windows path gives its URI") {
    const struct {
        const wchar_t* path;
        const char* uri;
    } cases[] = {{LR"(C:\a b\100%#é\)", "file:///C:/a%20b/100%25%23é/"},
                 {LR"(\\?\C:\x)", "file:///C:/x"},
                 {L"//?/C:/x", "file:///C:/x"},
                 {LR"(\\server\share\x)", "file://server/share/x"},
                 {LR"(\\?\UNC\server\share\x)", "file://server/share/x"},
                 {LR"(\\?\UNC\server)", "file://server"},
                 {LR"(\\?\C:\)", "file:///C:/"},
                 {LR"(C:\name.)", "file:///C:/name."},
                 {LR"(.\\\\server\share)", "server/share"},
                 {LR"(\\server)", "file://server"},
                 {LR"(dir\.\a b)", "dir/a%20b"},
                 {LR"(\dir)", "/dir"},
                 {L"", ""}};
    for (auto [path, uri] : cases) CHECK(utf8(uriOf(path)->toString()) == uri);
    CHECK(uriOf(LR"(dir\a:b)")->isRelative());
}

TEST_CASE("\"..\" leads where it does in Windows") {
    const struct {
        const wchar_t *path, *expected;
    } cases[] = {{LR"(C:\..\x)", LR"(C:\x)"},
                 {LR"(C:/a/../../..)", LR"(C:\)"},
                 {LR"(C:\a\b\\..\.\x\)", LR"(C:\a\x\)"},
                 {LR"(\\server\share\a\..\..\other\x)", LR"(\\server\share\other\x)"},
                 {LR"(\\server\share\..)", LR"(\\server\share\)"},
                 {LR"(C:a\..\x)", LR"(C:x)"},
                 {LR"(C:a\..\..\x)", LR"(C:..\x)"},
                 {LR"(a\\..\..\..\x)", LR"(..\..\x)"}};
    for (auto [path, expected] : cases) CHECK(pathOf(*uriOf(path)) == expected);
}

TEST_CASE("a conversion is refused where it would name another file") {
    using namespace std::string_literals;
    for (const std::wstring& path :
         {LR"(\\?\Volume{01234567-89ab-cdef-0123-456789abcdef}\x)"s, LR"(C:..\..\x)"s, LR"(\\?\C:\name.)"s,
          LR"(\\?\UNC\server\share\name )"s, LR"(\\?\C:\dir.\x)"s, LR"(\\?\C:\nul)"s, LR"(\\?\C:)"s, LR"(.\a:b)"s,
          LR"(dir\..\C:\x)"s, LR"(\\\x)"s, L"C:\\a\0b"s}) {
        CAPTURE(path);
        CHECK_THROWS_AS(uriOf(path), CError);
    }

    const CodePoint beyondUnicode[] = {'a', 0x110000, 0};
    const CURI folder(L"file:///C:/dir/");
    for (const CURI& uri :
         {parsed("file:///C:/a\0b"s), parsed("file://ser\0ver/a"s), parsed("file:///C:/a%ED%A0%80"),
          CURI(folder, *win32::relativePathToURI(beyondUnicode)), CURI(folder, *win32::relativePathToURI(L"a\xDC00")),
          CURI(*uriOf(L"C:\\a b\xD800")), CURI(*uriOf(L"\\\\\xD800\\share\\x"))}) {
        CHECK_THROWS_AS(pathOf(uri), CError);
    }
}

TEST_CASE("a path gets the long-path prefix from 240 units on") {
    const auto roundTrip = [](const std::wstring& path) { return pathOf(*uriOf(path)); };
    CHECK(roundTrip(padded(LR"(C:\)", 239)) == padded(LR"(C:\)", 239));
    CHECK(roundTrip(padded(LR"(C:\)", 240)) == padded(LR"(\\?\C:\)", 244));
    CHECK(roundTrip(padded(LR"(C:\😀)", 240)) == padded(LR"(\\?\C:\😀)", 244));
    CHECK(roundTrip(padded(LR"(\\server\)", 240)) == padded(LR"(\\?\UNC\server\)", 246));
    CHECK(roundTrip(padded(LR"(\\.\C:\)", 240)) == padded(LR"(\\?\C:\)", 240));
    CHECK(roundTrip(padded(LR"(\\?\C:\)", 243) + L'.') == padded(LR"(\\?\C:\)", 243) + L'.');
    CHECK(descriptionOf<CError>([&] { roundTrip(padded(L"a/", 240)); }) ==
          R"(Error: Windows path is longer than MAX_PATH and the limit cannot be circumvented (path='a\)" +
              std::string(238, 'x') + "').");
}

TEST_CASE("the long-path prefix is added and stripped only where both forms mean the same") {
    for (const std::wstring path : {LR"(\\?\Volume{1}\x)", LR"(dir\x)", L""}) {
        CHECK(win32::addLongPathPrefix(path) == path);
        CHECK(win32::stripLongPathPrefix(path) == path);
    }
}

TEST_CASE("a random absolute path comes back from its URI, and from that URI's text") {
    const wchar_t* const roots[] = {L"C:", LR"(\\server\share)", LR"(\\sérveur\c$)", LR"(\\server@SSL\dav)"};
    const wchar_t* const pieces[] = {L"\\a",    L"\\.b", L" c",  L"%", L"%41", L"%00",
                                     L"%C3%A9", L"#",    L"@;&", L"é", L"日😀"};
    std::mt19937 random(240);
    for (int round = 0; round < 500; ++round) {
        std::wstring path = roots[random() % std::size(roots)] + std::wstring(L"\\");
        for (size_t count = random() % 150; count > 0; --count) path += pieces[random() % std::size(pieces)];
        const std::wstring prefixed = path[0] == 'C' ? LR"(\\?\)" + path : LR"(\\?\UNC)" + path.substr(1);
        const std::wstring& expected = path.size() < 240 ? path : prefixed;

        REQUIRE(pathOf(*uriOf(path)) == expected);
        REQUIRE(pathOf(CURI(uriOf(prefixed)->toASCIIString())) == expected);
    }
}

TEST_CASE("only files exist") {
    const ScratchFolder folder;
    const std::wstring longName = padded(L"a", 150) + L"\\" + padded(L"b", 150);
    folder.write(L"é #%41.txt", "");
    folder.write(longName, "");
    const win32::FileHandle held(CreateFileW(folder.path(L"é #%41.txt").c_str(), GENERIC_WRITE | DELETE,
                                             FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    REQUIRE(held);

    const auto exists = [](const P<IURI>& uri) { return getPathes()->exists(uri.get()); };
    CHECK(exists(uriOf(folder.path(L"é #%41.txt"))));
    CHECK(exists(uriOf(folder.path(longName))));
    CHECK(!exists(uriOf(folder.path(L"missing"))));
    CHECK(!exists(uriOf(folder.path())));
    CHECK(!exists(CURI::create("?q")));
    CHECK(!exists(CURI::create("s:/x")));
}

TEST_CASE("the characters that a file name must not have are listed") {
    const struct {
        const wchar_t* name;
        const char *before, *after;
    } cases[] = {{L"con \t\u013C.", "old", "old"},
                 {L"a<b>c", "", "<, >"},
                 {LR"("*/:?\||)", "old", R"(old, ", *, /, :, ?, \, |, |)"}};
    for (auto [name, before, after] : cases) {
        String invalid = before;
        CHECK(getPathes()->isValidFileName(name, invalid) == (std::string(before) == after));
        CHECK(utf8(invalid) == after);
    }
}

TEST_CASE("environment variables are expanded, however long the text or the result") {
    const std::wstring large(20'000, L'v');
    REQUIRE(SetEnvironmentVariableW(L"KOVA_SMALL", L"é%KOVA_LARGE%"));
    REQUIRE(SetEnvironmentVariableW(L"KOVA_LARGE", large.c_str()));

    CHECK(expanded(L"") == L"");
    CHECK(expanded(L"<%kova_small%> %KOVA_NONE% 5%") == L"<é%KOVA_LARGE%> %KOVA_NONE% 5%");
    CHECK((expanded(L"%KOVA_LARGE%-%KOVA_NONE%-%KOVA_LARGE%%KOVA_LARGE%%") ==
           large + L"-%KOVA_NONE%-" + large + large + L"%"));
    CHECK((expanded(large + large + L"%%%KOVA_SMALL%") == large + large + L"%%é%KOVA_LARGE%"));
}

TEST_CASE("a known folder is unexpanded, and any other is an error") {
    const String windows = win32::fillText(GetWindowsDirectoryW);
    CHECK(utf8(getPathes()->unexpandEnvironmentStrings(windows + LR"(\é)")) == R"(%SystemRoot%\é)");
    CHECK(descriptionOf<CError>([] { getPathes()->unexpandEnvironmentStrings(LR"(Q:\x)"); }) ==
          "error unexpanding environmental string");
}
