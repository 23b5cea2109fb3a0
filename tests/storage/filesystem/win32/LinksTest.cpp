// The runner makes the folder links: see CMakeLists.txt.
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/IFileSystemManager.h>
#include <kova/storage/filesystem/win32/detail/Recycling.h>
#include <kova/system/ISystem.h>

#include <support/FileTrees.h>

using namespace kova;
using namespace kova::test;

TEST_CASE("deleting a tree never follows a link") {
    const ScratchTree disk(L"deletes");
    disk.plant({{"target/d/kept", "content"}, {"tree/f", ""}});
    REQUIRE((disk.exists(L"tree\\link\\d\\kept") && disk.exists(L"link\\d\\kept")));

    // Wine cannot remove a link: it takes RemoveDirectoryW for a request to remove the folder behind it.
    for (const auto& [folder, link] : {std::pair{"tree/", L"tree\\link"}, {"link/", L"link"}}) {
        try {
            getSystem()->deleteFolderTree(disk.at(folder).get());
            CHECK_FALSE(disk.exists(link));
        } catch (const CError& error) {
            CHECK(error.getDescription()->count(makeWCharString(disk.path(link) + L"\\' (")) == 1);
        }
        CHECK(disk.tree("target/") == FileTree{{"d/kept", "content"}});
    }
}

TEST_CASE("a link does not hide that two items are one, or that one folder lies in the other") {
    const ScratchTree disk(L"moves");
    disk.plant({{"outer/f", "one"}, {"outer/inner/d/g", "two"}});
    REQUIRE(disk.exists(L"link\\d\\g"));
    const FileTree before = disk.tree();
    IFileSystemManager& manager = *getFileSystemManager();

    const P<IURI> file = disk.at("outer/inner/d/g"), alias = disk.at("link/d/g");
    CHECK_THROWS_AS(getSystem()->copyFile(file.get(), alias.get(), true), CFileError);
    CHECK_THROWS_AS(manager.moveFile(file.get(), alias.get(), true), CFileError);

    const struct {
        const char *from, *to;
    } cases[] = {{"outer/inner/", "link/d/"}, {"link/d/", "outer/inner/"}, {"link/d/", "outer/"}, {"link/", "outer/"}};
    for (const auto& c : cases) {
        INFO(std::string(c.from), " to ", std::string(c.to));
        CHECK_THROWS_AS(manager.moveFolder(disk.at(c.from).get(), disk.at(c.to).get(), true), CFileError);
        CHECK_THROWS_AS(getSystem()->moveFolder(disk.at(c.from).get(), disk.at(c.to).get(), true), CFileError);
        CHECK(disk.tree() == before);
    }

    // This one shows only when the copy has begun.
    CHECK_THROWS_AS(manager.moveFolder(disk.at("outer/").get(), disk.at("link/d/").get(), true), CFileError);
    CHECK(disk.tree() == before);
}

TEST_CASE("a move copies what a link leads to and leaves that in place, but does not go round in circles") {
    const ScratchTree disk(L"sources");
    disk.plant({{"target/f", "one"}, {"loop/f", "two"}});
    IFileSystemManager& manager = *getFileSystemManager();

    // An older shell would take the target along.
    for (const char* folder : {"tree/", "tree/link/"}) {
        CHECK(win32::detail::toRecycleList(win32::detail::DiskItem(disk.at(folder).get()), true).empty());
    }
    CHECK(manager.moveFolder(disk.at("tree/").get(), disk.at("moved/").get(), false));
    CHECK(disk.tree("moved/") == FileTree{{"link/f", "one"}});
    CHECK(disk.tree("target/") == FileTree{{"f", "one"}});

    CHECK_THROWS_AS(manager.moveFolder(disk.at("loop/").get(), disk.at("unrolled/").get(), false), CFileError);
    CHECK_FALSE(disk.exists(L"unrolled\\link"));
    CHECK(disk.read(L"loop\\f") == "two");
}
