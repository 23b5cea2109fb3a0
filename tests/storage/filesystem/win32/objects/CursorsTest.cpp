#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/win32/CFileSystem.h>
#include <kova/storage/filesystem/win32/objects/CFileSystemFolderCursor.h>
#include <kova/storage/filesystem/win32/objects/CShellFolderCursor.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/win32/WideText.h>

#include <support/FileFacts.h>
#include <support/ScratchFolder.h>
#include <support/URIs.h>

#include <algorithm>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;

namespace {

using Names = std::vector<std::wstring>;

/// The paths of all that a cursor leads to, below `scratch` and sorted.
Names walk(IFileObjectCursor& cursor, const ScratchFolder& scratch) {
    Names paths;
    while (cursor.next()) {
        const std::wstring path = stripLongPathPrefix(WideText(uriToWindowsPath(cursor.getURI().get())).view());
        paths.push_back(path.starts_with(scratch.path()) ? path.substr(scratch.path().size()) : path);
        if (cursor.isFolder()) std::ranges::copy(walk(*cursor.openCursor(), scratch), std::back_inserter(paths));
    }
    CHECK_FALSE(cursor.next());
    std::ranges::sort(paths);
    return paths;
}

std::vector<P<IFileObjectCursor>> bothCursorsOver(const std::wstring& folder) {
    return {CFileSystemFolderCursor::newInstance(uriOf(folder).get()),
            CShellFolderCursor::newInstance(uriOf(folder).get())};
}

}  // namespace

TEST_CASE("a cursor leads through a tree, to hidden and oddly named entries too") {
    const ScratchFolder scratch;
    const Names tree = {L"%41 #1.txt", L"..dots", L"a%2Fb\\", L"a%2Fb\\日本語", L"empty\\", L"hidden"};
    for (const std::wstring& name : tree) name.ends_with(L'\\') ? scratch.makeFolder(name) : scratch.write(name, "");
    REQUIRE(SetFileAttributesW(scratch.path(L"hidden").c_str(), FILE_ATTRIBUTE_HIDDEN));

    for (const P<IFileObjectCursor>& cursor : bothCursorsOver(scratch.path())) CHECK(walk(*cursor, scratch) == tree);
    CShellFolderCursor byShellURI(shellURIOf(scratch.path(), true).get());
    CHECK(walk(byShellURI, scratch) == tree);
}

TEST_CASE("a cursor is the file object of the entry on which it stands") {
    const ScratchFolder scratch;
    scratch.write(L"1", "x");
    scratch.write(L"2", "xx");
    for (const P<IFileObjectCursor>& cursor : bothCursorsOver(scratch.path())) {
        CAPTURE(cursor->toString());
        P<IURI> lastIcon;
        for (int count = 0; count < 2; ++count) {
            REQUIRE(cursor->next());
            const std::wstring name = WideText(cursor->getName()).get(), path = scratch.path(name);
            CHECK(cursor->getSize() == std::stoul(name));

            const P<IURI> icon = cursor->getIcon(true);
            CHECK(icon != lastIcon);
            CHECK(icon == cursor->getIcon(true));
            lastIcon = icon;

            CHECK(cursor->getFlags() == 0);
            cursor->setFlags(FileReadOnly);
            CHECK(cursor->getFlags() == FileReadOnly);
            CHECK((GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_READONLY));
            cursor->setFlags(0);
            CHECK_THROWS_AS(cursor->openCursor(), CError);
        }
    }

    CFileSystemFolderCursor cursor(uriOf(LR"(C:\windows\)").get(), "win.ini");
    REQUIRE(cursor.next());
    CHECK(cursor.getTypeDescription()->isNull());
    CHECK(descriptionOf([&] { cursor.openCursor(); }) == "The file object is not a folder.");
}

TEST_CASE("past its end a cursor changes nothing") {
    const ScratchFolder scratch;
    scratch.makeFolder(L"empty");
    for (const std::wstring& folder : {scratch.path(), scratch.path(L"empty\\")}) {
        for (const P<IFileObjectCursor>& cursor : bothCursorsOver(folder)) {
            while (cursor->next()) {
            }
            CHECK_FALSE(cursor->isFolder());
            CHECK_THROWS_AS(cursor->setFlags(FileHidden), CError);
            CHECK_THROWS_AS(cursor->openCursor(), CError);
        }
    }
}

TEST_CASE("a filter is a pattern for the names in the folder") {
    const ScratchFolder scratch;
    for (const wchar_t* name : {L"in\\a.txt", L"in\\ab.TXT", L"in\\b.dat", L"outside"}) scratch.write(name, "");
    const Names all = {L"in\\a.txt", L"in\\ab.TXT", L"in\\b.dat"};
    const struct {
        String filter;
        Names expected;
    } cases[] = {{null, all},    {"", all},     {"*.txt", {all[0], all[1]}}, {"?.*", {all[0], all[2]}},
                 {"*.none", {}}, {"..\\*", {}}, {"../outside", {}},          {"..", {}},
                 {".", {}}};
    for (const auto& test : cases) {
        CAPTURE(test.filter);
        CFileSystemFolderCursor cursor(scratch.uri(L"in\\").get(), test.filter);
        CHECK(walk(cursor, scratch) == test.expected);
        CHECK_FALSE(cursor.hasFailed());
    }
}

TEST_CASE("an entry's URI lies in the folder, however that is spelled") {
    const ScratchFolder scratch;
    scratch.write(L"A\\x y", "");
    const std::string root = utf8(scratch.uri()->toString());
    const struct {
        const char *folder, *entry;
    } cases[] = {{"A/", "A/x%20y"},     {"A", "A/x%20y"},     {"%41/", "%41/x%20y"},
                 {"A/b/..", "A/x%20y"}, {"A?q#f", "A/x%20y"}, {"A%2Fb/../", "A/x%20y"}};
    for (const auto [folder, entry] : cases) {
        CAPTURE(folder);
        const CURI uri = parsed(root + folder);
        CFileSystemFolderCursor cursor(&uri);
        REQUIRE(cursor.next());
        CHECK(utf8(cursor.getURI()->toString()) == root + entry);
    }
}

TEST_CASE("an entry never gets the URI of another file") {
    for (const std::wstring name : {L"name.", L"name ", L"nul"}) {
        CAPTURE(makeWCharString(name));
        const ScratchFolder scratch;
        scratch.write(name, "");

        CFileSystemFolderCursor cursor(scratch.uri().get());
        REQUIRE(cursor.next());
        CHECK(cursor.getName() == name.c_str());
        CHECK(descriptionOf([&] { cursor.getURI(); }).starts_with("Error: no URI can name"));

        CShellFolderCursor item(scratch.uri().get());
        REQUIRE(item.next());
        CHECK(item.getURI()->isScheme("shellid"));
        CHECK_THROWS_AS(CFileSystem::toFileURI(item.getURI().get()), CError);
    }
}

TEST_CASE("a folder that cannot be listed is empty, and its cursor says so when asked") {
    const ScratchFolder scratch;
    scratch.write(L"sub\\file", "");
    const std::string root = utf8(scratch.uri()->toString());
    const std::string folders[] = {root + "missing/", root + "sub/file/", root + "su*/",    "file:///",
                                   "file:////",       "file:?query",      "registry:HKCU/", ""};
    for (const std::string& folder : folders) {
        CAPTURE(folder);
        const CURI uri = parsed(folder);
        CFileSystemFolderCursor cursor(&uri);
        CHECK_FALSE(cursor.next());
        CHECK(cursor.hasFailed());
    }
    CHECK_THROWS_AS(CShellFolderCursor(scratch.uri(L"missing\\").get()), CError);
}

TEST_CASE("a cursor reaches entries beyond MAX_PATH") {
    const ScratchFolder scratch;
    // This folder's path is still a plain one, but not with the filter after it.
    const std::wstring folder = std::wstring(230 - scratch.path().size(), L'd') + L'\\', name(100, L'e');
    const Names tree = {folder, folder + name + L'\\', folder + name + L"\\file"};
    scratch.write(tree[2], "");

    CFileSystemFolderCursor all(scratch.uri().get());
    CHECK(walk(all, scratch) == tree);
    CFileSystemFolderCursor filtered(scratch.uri(folder).get(), makeWCharString(name));
    CHECK(walk(filtered, scratch) == Names{tree[1], tree[2]});
}

TEST_CASE("the shell's cursor leads from the desktop to the drives") {
    const auto seek = [](IFileObjectCursor& cursor, const String& uri) {
        while (cursor.next()) {
            if (cursor.getURI()->toString() == uri) return true;
        }
        return false;
    };
    const CURI uri = parsed("shellid:/");
    CShellFolderCursor desktop(&uri);
    CHECK(desktop.getKind() == UnknownKind);
    CHECK_FALSE(desktop.getIcon());
    REQUIRE(seek(desktop, specialFolderToShellURI(CSIDL_DRIVES)->toString()));
    CHECK(seek(*desktop.openCursor(), "file:///C:/"));
}
