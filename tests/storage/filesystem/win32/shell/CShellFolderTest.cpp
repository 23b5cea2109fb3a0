#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/storage/icons/IIconFactory.h>
#include <kova/storage/paths/IPathes.h>

#include <support/ItemLists.h>
#include <support/ScratchFolder.h>
#include <support/URIs.h>

#include <set>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;

namespace {

std::wstring pathOf(const CItemIDList& list) {
    wchar_t path[MAX_PATH] = {};
    SHGetPathFromIDListW(list.get(), path);
    return path;
}

SHFILEINFOW askShell(const std::wstring& path, UINT flags) {
    SHFILEINFOW info{};
    REQUIRE(SHGetFileInfoW(path.c_str(), 0, &info, sizeof info, flags));
    return info;
}

std::string systemIconOf(const std::wstring& path, UINT flags) {
    return "winsysicon:" + std::to_string(askShell(path, SHGFI_SYSICONINDEX | SHGFI_SMALLICON | flags).iIcon);
}

/// A shell folder that holds one file and one folder.
struct Fixture {
    Fixture() {
        scratch.write(L"Grüße 100% #1.bin", "x");
        scratch.makeFolder(L"папка");
        file = folder.parseDisplayName(nullptr, L"Grüße 100% #1.bin");
        subFolder = folder.parseDisplayName(nullptr, L"папка");
    }

    Apartment apartment;
    ScratchFolder scratch;
    CShellFolder folder{*itemIDListOfPath(makeWCharString(scratch.path()))};
    P<CItemIDList> file, subFolder;
};

}  // namespace

TEST_CASE_FIXTURE(Fixture, "a folder lists the kinds of items that are asked for") {
    const auto namesOf = [&](uint32_t kinds) {
        std::set<std::string> names;
        const ComPtr<IEnumIDList> items = folder.enumObjects(nullptr, kinds);
        for (ITEMIDLIST* item; items->Next(1, &item, nullptr) == S_OK;) {
            names.insert(utf8(folder.getDisplayNameOf(CItemIDList(item, false), SHGDN_INFOLDER | SHGDN_FORPARSING)));
        }
        return names;
    };
    CHECK(namesOf(SHCONTF_FOLDERS) == std::set<std::string>{"папка"});
    CHECK(namesOf(SHCONTF_FOLDERS | SHCONTF_NONFOLDERS) == std::set<std::string>{"Grüße 100% #1.bin", "папка"});
}

TEST_CASE_FIXTURE(Fixture, "a folder tells the attributes, paths and types of its items") {
    constexpr uint32_t mask = SFGAO_FOLDER | SFGAO_FILESYSTEM;
    CHECK((folder.getAttributesOf(*file, mask) & mask) == SFGAO_FILESYSTEM);
    CHECK((folder.getAttributesOf(*subFolder, mask) & mask) == mask);

    const std::wstring path = scratch.path(L"Grüße 100% #1.bin");
    CHECK(folder.getDisplayNameOf(*file, SHGDN_FORPARSING) == path.c_str());
    CHECK(folder.getTypeName(*file) == askShell(path, SHGFI_TYPENAME).szTypeName);
    CHECK(folder.getTypeName(*file) != folder.getTypeName(*subFolder));
}

TEST_CASE_FIXTURE(Fixture, "the desktop parses a path, also one with the long-path prefix") {
    const std::wstring path = scratch.path(L"папка");
    for (const CItemIDList& desktop : {CItemIDList(), listOf({})}) {
        for (const std::wstring& name : {path, LR"(\\?\)" + path}) {
            CHECK(pathOf(*CShellFolder(desktop).parseDisplayName(nullptr, makeWCharString(name))) == path);
        }
    }
}

TEST_CASE_FIXTURE(Fixture, "what is not there, or is no folder, is an error") {
    const String missing = makeWCharString(LR"(\\?\)" + scratch.path(L"нет"));
    CHECK(descriptionOf<CError>([&] { itemIDListOfPath(missing); }) ==
          "Error obtaining ITEMIDLIST from path or name:" + utf8(missing) + " result:-2147024894");
    CHECK_THROWS_AS(getShellIcon(windowsPathToURI(missing).get(), false), CError);

    // The item of a class that nobody has registered.
    const CItemIDList unknown = listOf({"\x1f\x50sixteen bytes id"});
    CHECK(descriptionOf<CError>([&] { CShellFolder{unknown}; }) == "Error binding to shell folder.");

    const CURI web = parsed("http://host/");
    CHECK_THROWS_AS(getShellIcon(&web, false), CURITypeNotSupportedError);
}

TEST_CASE_FIXTURE(Fixture, "an item has the icon that the shell shows for its path") {
    constexpr UINT overlays = SHGFI_ADDOVERLAYS | SHGFI_LINKOVERLAY;
    for (const std::wstring& path : {scratch.path(L"Grüße 100% #1.bin"), scratch.path(), std::wstring(L"C:\\")}) {
        for (const bool open : {false, true}) {
            const P<IURI> icon = getShellIcon(windowsPathToURI(makeWCharString(path)).get(), open);
            CHECK(utf8(icon->toString()) == systemIconOf(path, overlays | (open ? SHGFI_OPENICON : 0)));
        }
    }
    CHECK(utf8(folder.getIcon(*subFolder, false)->toString()) == systemIconOf(scratch.path(L"папка"), overlays));
    CHECK(folder.getIcon(*subFolder, false)->toString() != folder.getIcon(*subFolder, true)->toString());
    CHECK(getIconFactory()->loadIcon(CShellFolder::getIconOfItemIDList(CItemIDList(), false).get()));
}

TEST_CASE_FIXTURE(Fixture, "the folder's own ways to an icon agree with the shell's") {
    // Not every folder offers indexes.
    const int32_t index = folder.getIconIndex(*subFolder, false);
    CHECK((index == -1 || "winsysicon:" + std::to_string(index) == systemIconOf(scratch.path(L"папка"), 0)));

    const SHFILEINFOW expected = askShell(scratch.path(L"папка"), SHGFI_ICONLOCATION);
    String iconFile;
    int32_t indexInFile = 0;
    REQUIRE(folder.getIconLocation(*subFolder, false, iconFile, indexInFile));
    CHECK(iconFile == expected.szDisplayName);
    CHECK(indexInFile == expected.iIcon);
}
