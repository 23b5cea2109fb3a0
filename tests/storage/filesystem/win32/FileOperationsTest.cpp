#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/win32/CFileSystem.h>
#include <kova/storage/filesystem/win32/detail/Copying.h>
#include <kova/storage/filesystem/win32/detail/Entries.h>
#include <kova/storage/filesystem/win32/detail/Recycling.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/paths/win32/CPathes.h>
#include <kova/text/string/Messages.h>
#include <kova/text/uri/CURI.h>

#include <support/CCopyListener.h>
#include <support/FileTrees.h>

using namespace kova;
using namespace kova::test;
using win32::CFileSystem;
using win32::detail::DiskItem;

namespace {

struct Disk : ScratchTree {
    void setAttributes(const std::wstring& name, DWORD attributes) const {
        REQUIRE(SetFileAttributesW(path(name).c_str(), attributes));
    }

    std::string shown(const std::wstring& name) const { return utf8(makeWCharString(path(name))); }

    CFileSystem fs;
};

constexpr bool (CFileSystem::*deletes[])(const IURI*, bool) = {&CFileSystem::deleteFile, &CFileSystem::deleteFolder,
                                                               &CFileSystem::deleteFolderTree};

/// The number of items in the recycle bin whose names hold this text.
int countRecycled(const std::string& name) {
    const win32::CShellFolder bin(*win32::getSpecialFolderItemIDList(CSIDL_BITBUCKET));
    const auto items = bin.enumObjects(nullptr, SHCONTF_FOLDERS | SHCONTF_NONFOLDERS);
    int count = 0;
    for (ITEMIDLIST* item; items && items->Next(1, &item, nullptr) == S_OK;) {
        count += bin.getDisplayNameOf(win32::CItemIDList(item, false), SHGDN_NORMAL)->count(makeUTF8String(name));
    }
    return count;
}

std::string because(DWORD code) { return "' (" + utf8(getSystemMessage(code)) + ")."; }

}  // namespace

TEST_CASE_FIXTURE(Disk, "a file is copied under any name, with or without a listener, and replaces only if asked") {
    CCopyListener listener;
    for (CCopyListener* told : std::vector<CCopyListener*>{nullptr, &listener}) {
        const std::string from = "50% #日本語", to = deepFolders() + (told ? "%41 ä" : "%42 ö");
        plant({{from, "first"}, {deepFolders(), ""}});
        const P<IURI> source = at(from), destination = at(to);
        fs.copyFile(source.get(), destination.get(), false, told);

        plant({{from, "second"}});
        CHECK(descriptionOf<CFileError>([&] { fs.copyFile(source.get(), destination.get(), false, told); }) ==
              "Error copying file '" + utf8(source->toString()) + "' to '" + utf8(destination->toString()) +
                  because(ERROR_FILE_EXISTS));
        CHECK(tree().at(to) == "first");
        fs.copyFile(source.get(), destination.get(), true, told);
        CHECK(tree().at(to) == "second");
    }
}

TEST_CASE_FIXTURE(Disk, "a copy of nothing, or of a file onto itself, touches nothing") {
    plant({{"a long name.txt", "content"}});
    const std::wstring file = path(L"a long name.txt");
    REQUIRE(CreateHardLinkW(path(L"link").c_str(), file.c_str(), nullptr));
    wchar_t shortPath[MAX_PATH];
    REQUIRE(GetShortPathNameW(file.c_str(), shortPath, MAX_PATH));

    const P<IURI> uri = at("a long name.txt");
    for (const P<IURI>& other : {uri, at("A LONG NAME.TXT"), at("link"), windowsPathToURI(shortPath), at("missing")}) {
        CHECK_THROWS_AS(fs.copyFile(other.get(), uri.get(), true), CFileError);
    }
    const CURI foreign("shellid:/00"), empty;
    CHECK_THROWS_AS(fs.copyFile(&foreign, uri.get(), true), CMethodNotImplementedError);
    CHECK_THROWS_AS(fs.copyFile(uri.get(), &foreign, true), CMethodNotImplementedError);
    CHECK_THROWS_AS(fs.copyFile(&empty, uri.get(), true), CInvalidArgError);
    CHECK_THROWS_AS(fs.copyFile(uri.get(), at("").get(), true), CInvalidArgError);
    CHECK(tree() == FileTree{{"a long name.txt", "content"}, {"link", "content"}});
}

TEST_CASE("a listener cancels Windows' copy, and what it throws is thrown once that has returned") {
    using namespace win32::detail;
    CCopyListener listener;
    CopyProgress progress{&listener, {}}, silent;
    const CURI uri("file:///C:/f");
    const auto report = [&] {
        return copyProgressRoutine({.QuadPart = 6'000'000'000}, {.QuadPart = 5'000'000'000}, {}, {}, 1,
                                   CALLBACK_CHUNK_FINISHED, nullptr, nullptr, &progress);
    };
    CHECK(report() == PROGRESS_CONTINUE);
    CHECK(listener.heard == "5000000000/6000000000 ");

    listener.goOn = [](uint64_t) { return false; };
    CHECK(report() == PROGRESS_CANCEL);
    CHECK_NOTHROW(concludeCopy(ERROR_REQUEST_ABORTED, progress, &uri, &uri));
    CHECK_THROWS_AS(concludeCopy(ERROR_REQUEST_ABORTED, silent, &uri, &uri), CFileError);

    listener.goOn = [](uint64_t) -> bool { throw std::range_error("listener"); };
    CHECK(report() == PROGRESS_CANCEL);
    CHECK_THROWS_AS(concludeCopy(ERROR_REQUEST_ABORTED, progress, &uri, &uri), std::range_error);
}

TEST_CASE_FIXTURE(Disk, "a file or an empty folder is deleted, and one that stays is an error") {
    plant({{"d/f", ""}});
    setAttributes(L"d\\f", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    const DWORD attributes = GetFileAttributesW(path(L"d\\f").c_str());
    {
        const win32::FileHandle held = hold(L"d\\f");
        const std::string inUse = "Error deleting the file '" + shown(L"d\\f") + because(ERROR_SHARING_VIOLATION);
        CHECK(descriptionOf<CError>([&] { fs.deleteFile(at("d/f").get()); }) == inUse);
        CHECK(descriptionOf<CError>([&] { fs.deleteFolderTree(at("d/").get()); }) == inUse);
        CHECK(GetFileAttributesW(path(L"d\\f").c_str()) == attributes);
    }
    CHECK(descriptionOf<CError>([&] { fs.deleteFolder(at("d/").get()); }) ==
          "Error deleting the folder '" + shown(L"d\\") + because(ERROR_DIR_NOT_EMPTY));
    CHECK_THROWS_AS(fs.deleteFolderTree(at("d/f").get()), CError);
    CHECK_THROWS_AS(fs.deleteFile(at("d").get()), CError);

    CHECK(fs.deleteFile(at("d/f").get()));
    CHECK(fs.deleteFolder(at("d/").get()));
    CHECK(tree().empty());
}

TEST_CASE_FIXTURE(Disk, "a tree is deleted whole, whatever its names, attributes and depth") {
    const std::wstring root = path(), relative = root.substr(root.rfind(L'\\', root.size() - 2) + 1);
    for (const P<IURI>& folder : {at("d/"), at("D"), windowsPathToURI(makeWCharString(relative + L"d"))}) {
        plant(below("d/", joined(awkwardTree(), below(deepFolders(), awkwardTree()))));
        // Read as URIs or as ordinary paths, these names would be those of other files.
        plant({{"d/..%2Fkept", ""}, {"d/%2E%2E/kept", ""}, {"d/dot./dot.", ""}, {"d/... /kept", ""}, {"kept", "kept"}});
        setAttributes(L"d\\50% #1.txt", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
        setAttributes(L"d\\Größe", FILE_ATTRIBUTE_READONLY);
        CHECK(fs.deleteFolderTree(folder.get()));
        CHECK(tree() == FileTree{{"kept", "kept"}});
    }
    plant(below(deepFolders(), awkwardTree()));
    CHECK(fs.deleteFolderTree(at(deepFolders()).get()));
    CHECK(tree() == FileTree{{"kept", "kept"}, {std::string(130, 'd') + "/", ""}});
}

TEST_CASE("only a reparse point that leads elsewhere is a link") {
    constexpr DWORD folder = FILE_ATTRIBUTE_DIRECTORY, point = FILE_ATTRIBUTE_REPARSE_POINT, cloud = 0x9000'701A;
    const struct {
        DWORD attributes, tag;
        bool isLink;
    } cases[] = {{folder | point, IO_REPARSE_TAG_MOUNT_POINT, true},
                 {folder | point, IO_REPARSE_TAG_SYMLINK, true},
                 {folder | point, IO_REPARSE_TAG_DFS, true},
                 {folder | point, 0, true},
                 {folder | point, cloud, false},
                 {folder, IO_REPARSE_TAG_SYMLINK, false}};
    for (const auto& c : cases) {
        WIN32_FIND_DATAW entry = {};
        entry.dwFileAttributes = c.attributes;
        entry.dwReserved0 = c.tag;
        CHECK(win32::detail::isFolderLink(entry) == c.isLink);
    }
}

TEST_CASE_FIXTURE(Disk, "a URI that names no item deletes none") {
    const FileTree before = {{"d/f.txt", "content"}};
    plant(before);
    const String root = at("")->toString();
    std::vector<CURI> uris;
    for (const char* text : {"", "file:", "file:///", "file:////", "file://///", "file:///%5C", "file:////%5Cx%5C..",
                             "file:///?query", "?query", "file:///C:/../", "file:///C:/a/../..", "file:///C:.",
                             "file:///C:../", "file:///C:%20", "./", "..", "registry:/d/", "shellid:/"}) {
        uris.emplace_back(text);
    }
    for (const char* path : {"*", "*/", "%3F/", "d/*.txt", "d/f.tx%3F", "d/%3C.txt", "d/%20", "d/.../", "d/x%5C.."}) {
        uris.emplace_back(concat({root, path}));
    }
    // This comes first so that a fault in it fails the test before it can empty a drive.
    for (const CURI& uri : uris) REQUIRE_FALSE_MESSAGE(DiskItem(&uri), uri.toString());

    for (const char* missing : {"x", "x/", "x/y/"}) uris.emplace_back(*at(missing));
    for (const CURI& uri : uris) {
        CAPTURE(uri.toString());
        for (const auto remove : deletes) CHECK_FALSE(((fs.*remove)(&uri, false) || (fs.*remove)(&uri, true)));
    }
    CHECK(tree() == before);
}

TEST_CASE_FIXTURE(Disk, "every undoable delete puts the item into the recycle bin as a whole") {
    for (const auto remove : deletes) {
        const std::string name = utf8(makeWCharString(uniqueName(L"ä %#")));
        plant(joined(below(name + "/", awkwardTree()), {{name + ".htm", ""}, {name + "_files/kept", ""}}));
        setAttributes(windowsName(name + ".htm"), FILE_ATTRIBUTE_READONLY);
        CHECK((fs.*remove)(at(name + "/").get(), true));
        CHECK((fs.*remove)(at(name + ".htm").get(), true));
        CHECK(countRecycled(name) == 2);
        CHECK(fs.deleteFile(at(name + "_files/kept").get()));
    }
    CHECK(list().size() == std::size(deletes));
}

TEST_CASE_FIXTURE(Disk, "what is too long for the recycle bin is kept") {
    const FileTree before = {{"d/short", "one"}, {"d/" + deepFolders() + "f", "two"}};
    plant(before);
    CHECK(descriptionOf<CError>([&] { fs.deleteFolderTree(at("d/").get(), true); }) ==
          "Error deleting the file '" + shown(L"d\\") + because(ERROR_BAD_PATHNAME));
    CHECK_THROWS_AS(fs.deleteFile(at("d/" + deepFolders() + "f").get(), true), CError);
    CHECK_FALSE(fs.deleteFile(at("d/" + deepFolders() + "missing").get(), true));
    CHECK(tree() == before);
}

TEST_CASE_FIXTURE(Disk, "the shell is given a plain full path or none, and must not have given up") {
    using namespace win32::detail;
    const auto listFor = [](const std::wstring& path) {
        return toRecycleList(DiskItem(windowsPathToURI(makeWCharString(path)).get()), false);
    };
    const std::wstring root = path(), current = root.substr(0, root.rfind(L'\\', root.size() - 2) + 1);
    const std::wstring longest = root + std::wstring(MAX_PATH - 1 - root.size(), L'x');
    plant({{"fits/" + std::string(178, 'x'), ""}, {"grows/" + std::string(179, 'x'), ""}});
    const std::wstring inner = L"\\" + std::wstring(100, L'y');
    write(std::wstring(170, L'x') + inner, "");
    wchar_t abridged[MAX_PATH];
    REQUIRE(GetShortPathNameW(path(std::wstring(170, L'x')).c_str(), abridged, MAX_PATH));
    const struct {
        std::wstring path, expected;
    } cases[] = {{root + L"d\\", root + L"d"},
                 {L"relative\\d", current + L"relative\\d"},
                 {longest, longest},
                 {root + L"fits", root + L"fits"},
                 {root + L"grows", L""},
                 {longest + L"x", L""},
                 {longest.substr(0, 250) + L".", L""},
                 {abridged, L""},
                 {abridged + inner, L""},
                 {LR"(\\server\share\)", L""},
                 {L"C:\\", L""},
                 {L"C:", L""}};
    for (const auto& [given, expected] : cases) CHECK(listFor(given) == (expected.empty() ? L"" : expected + L'\0'));

    CHECK(recycleFlags == 0x2454);
    CHECK(toShellError(0, false) == 0);
    CHECK(toShellError(0, true) == ERROR_CANCELLED);
    CHECK(toShellError(0x78, true) == 0x78);
}

TEST_CASE_FIXTURE(Disk, "a folder is created with all those above it, and only once") {
    for (const std::string& folder : std::vector<std::string>{"a/ä %#/c/", "b/no slash", "c/" + deepFolders()}) {
        const P<IURI> uri = at(folder);
        CHECK(fs.createFolder(uri.get(), true));
        CHECK(exists(windowsName(folder)));
        CHECK_FALSE(fs.createFolder(uri.get(), false));
        CHECK(descriptionOf<CError>([&] { fs.createFolder(uri.get(), true); }) ==
              "Error creating the folder '" + utf8(uri->toString()) + because(ERROR_ALREADY_EXISTS));
    }
    plant({{"file", ""}});
    CHECK_THROWS_AS(fs.createFolder(at("file/d/").get()), CError);

    const CURI drive("file:///C:/"), noDrive("file:///Q:/"), bare("name");
    CHECK(fs.createFolder(&drive, false));
    CHECK_THROWS_AS(fs.createFolder(&drive, true), CError);
    CHECK_THROWS_AS(fs.createFolder(&noDrive, false), CError);
    CHECK(descriptionOf<CError>([&] { fs.createFolder(&bare); }).ends_with(because(ERROR_INVALID_NAME)));

    const std::wstring inRoot = L"C:\\" + uniqueName(L"folder");
    CHECK(fs.createFolder(windowsPathToURI(makeWCharString(inRoot)).get()));
    CHECK(RemoveDirectoryW(inRoot.c_str()));
}
