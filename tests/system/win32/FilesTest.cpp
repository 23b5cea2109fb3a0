#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/core/random/CMersenneTwisterRandomNumberGenerator.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/system/ISystem.h>
#include <kova/system/win32/detail/Files.h>
#include <kova/text/uri/CURI.h>

#include <support/CCopyListener.h>
#include <support/CMemoryFileSystem.h>

using namespace kova;
using namespace kova::test;

namespace {

struct Files : ScratchTree {
    ISystem& system = *getSystem();
    CMemoryFileSystem memory{getFileSystemManager().get()};
    CCopyListener listener;
};

/// A scratch folder as the one for temporary files.
struct TempFolder : Files {
    TempFolder() { SetEnvironmentVariableW(L"TMP", path(L"temp ä").c_str()); }
    ~TempFolder() { SetEnvironmentVariableW(L"TMP", nullptr); }
};

/// The shared generator will give D091BB5C, 22AE9EF6 and E7E1FAEE.
void restartRandomNumbers() { getRandomNumberGenerator()->seed(5489); }

}  // namespace

TEST_CASE_FIXTURE(Files, "on a disk, files and folders are told apart by what they are, at any length") {
    for (const std::string& in : {std::string("ä %#/"), deepFolders()}) {
        plant({{in + "d/f.txt", "12345"}});
        const struct {
            const char* path;
            bool isFile, isFolder;
        } cases[] = {{"d/f.txt", true, false}, {"d/", false, true},  {"d", false, true},
                     {"x", false, false},      {"*/", false, false}, {"d/*.txt", false, false}};
        for (const auto& c : cases) {
            CAPTURE(in + c.path);
            CHECK(system.fileExists(at(in + c.path).get()) == c.isFile);
            CHECK(system.folderExists(at(in + c.path).get()) == c.isFolder);
        }
        const P<IURI> file = at(in + "d/f.txt");
        CHECK(system.getFileSize(file.get()) == 5);
        CHECK(system.getFileInformation(file.get())->getFileSize() == 5);
        CHECK(system.getFileTimes(file.get())->getLastWriteTime() > 0);
        for (const char* none : {"x", "d/*.txt", "d/?.txt"}) {
            CHECK_THROWS_AS(system.getFileSize(at(in + none).get()), CFileNotFoundError);
        }
    }
    const CURI drive("file:///C:/"), noPath("file:");
    CHECK(system.folderExists(&drive));
    CHECK_FALSE(system.folderExists(&noPath));
    CHECK_THROWS_AS(system.getFileSize(&noPath), CFileNotFoundError);
    CHECK_THROWS_AS(system.moveFolder(&noPath, at("x/").get(), true), CInvalidArgError);
}

TEST_CASE_FIXTURE(Files, "other URIs go to the manager") {
    memory.plant({{"d/f", "12345"}});
    CHECK((system.fileExists(memory.at("d/f").get()) && system.folderExists(memory.at("d/").get())));
    CHECK_FALSE(system.folderExists(memory.at("d").get()));
    CHECK(system.getFileSize(memory.at("d/f").get()) == 5);
    CHECK(system.getFileTimes(memory.at("d/f").get())->getLastWriteTime() == 0);

    system.copyFile(memory.at("d/f").get(), at("copy").get(), false, &listener);
    system.copyFile(at("copy").get(), memory.at("d/g").get(), false);
    system.moveFile(at("copy").get(), memory.at("d/h").get(), false, &listener);
    system.moveFolder(memory.at("d/").get(), at("d/").get(), false);
    CHECK(listener.heard == "5/5 5/5 ");
    CHECK(tree() == FileTree{{"d/f", "12345"}, {"d/g", "12345"}, {"d/h", "12345"}});

    std::string steps;
    memory.onStep = [&](const std::string& step) { steps += step + ";"; };
    for (const auto remove : {&ISystem::deleteFile, &ISystem::recycleFile, &ISystem::deleteFolder,
                              &ISystem::deleteFolderTree, &ISystem::recycleFolder}) {
        memory.plant({{"x", ""}});
        CHECK((system.*remove)(memory.at("x").get()));
    }
    CHECK(system.createFolder(memory.at("e/").get()));
    CHECK(steps == "deleteFile;deleteFile undoable;deleteFolder;deleteFolderTree;deleteFolder undoable;createFolder;");

    memory.onStep = [](const std::string& step) {
        if (step.starts_with("delete")) throw QuietFailure();
    };
    CHECK(descriptionOf<CFileError>([&] { system.moveFolder(memory.at("e/").get(), memory.at("f/").get(), false); }) ==
          "Error moving folder 'mem:/e/' to 'mem:/f/'.");
}

TEST_CASE_FIXTURE(Files, "files and trees are renamed, at any length, and replace only what they may overwrite") {
    const FileTree moved = joined(awkwardTree(), {{deepFolders() + "f", "deep"}});
    for (const std::string& in : {std::string("short/"), deepFolders()}) {
        plant(below(in, joined(below("s/", moved), {{"t/stale", ""}, {"f", "new"}, {"g", "old"}, {"g~0.old", "own"}})));
        REQUIRE(SetFileAttributesW((L"\\\\?\\" + path(windowsName(in + "g"))).c_str(), FILE_ATTRIBUTE_READONLY));
        const P<IURI> f = at(in + "f"), g = at(in + "g"), s = at(in + "s/"), t = at(in + "t");
        CHECK(descriptionOf<CFileError>([&] { system.moveFile(f.get(), g.get(), false); }) ==
              "Error moving file '" + utf8(f->toString()) + "' to '" + utf8(g->toString()) + "'.");
        CHECK_THROWS_AS(system.moveFolder(s.get(), t.get(), false), CFileError);

        listener.heard.clear();
        listener.goOn = [](uint64_t) { return false; };
        system.moveFile(f.get(), g.get(), true, &listener);
        CHECK(listener.heard == "0/3 3/3 ");
        system.moveFolder(s.get(), t.get(), true);
        system.moveFolder(t.get(), at(in + "u/").get(), false);
        CHECK(tree(in) == joined(below("u/", moved), {{"g", "new"}, {"g~0.old", "own"}}));
    }
}

TEST_CASE_FIXTURE(Files, "a rename that changes only the case keeps the item") {
    plant({{"folder/file", "content"}, {"probe/name", ""}});
    system.moveFile(at("folder/file").get(), at("folder/FILE").get(), true);
    system.moveFolder(at("folder/").get(), at("Folder/").get(), true);

    // Not every file system takes the new spelling.
    REQUIRE(MoveFileW(path(L"probe\\name").c_str(), path(L"probe\\NAME").c_str()));
    const bool respells = tree("probe/").contains("NAME");
    CHECK(tree().at(respells ? "Folder/FILE" : "folder/file") == "content");
}

TEST_CASE_FIXTURE(Files, "a rename that fails, or could only lose something, leaves both sides as they were") {
    const FileTree before = {{"a/f", "one"}, {"a/b/g", "two"}, {"c/Held", "three"}, {"c/Old", "four"}};
    plant(before);
    const win32::FileHandle held = hold(L"c\\Held");
    const struct {
        const char *from, *to;
    } files[] = {{"missing", "a/f"}, {"a/*", "c/Old"}, {"a/f", "c"}, {"c/Held", "c/OLD"}, {"a/f", "c/Held"}},
      folders[] = {{"missing/", "a/"}, {"a/", "a/b/"}, {"a/", "a/b/new/"}, {"a/b/", "A/"}, {"a/b/", "c/Old"}};
    for (const auto& [from, to] : files)
        CHECK_THROWS_AS(system.moveFile(at(from).get(), at(to).get(), true), CFileError);
    for (const auto& [from, to] : folders) {
        CHECK_THROWS_AS(system.moveFolder(at(from).get(), at(to).get(), true), CFileError);
    }
    system.moveFile(at("a/f").get(), at("a/f").get(), true);
    system.moveFolder(at("a/").get(), at("a/").get(), true);
    CHECK(tree() == before);
}

TEST_CASE_FIXTURE(Files, "a rename that leaves its source, as one between volumes may, takes its copy back") {
    using win32::detail::concludeRename, win32::detail::Replacement;
    const FileTree before = {{"s", "new"}, {"t", "old"}, {"u/", ""}};
    plant(before);
    const P<IURI> source = at("s"), replaced = at("t"), fresh = at("u/f");
    // One volume cannot show this, so the copy that Windows would leave is made here.
    {
        Replacement replacement;
        REQUIRE(replacement.setAside(source.get(), replaced.get(), FileKind));
        REQUIRE(CopyFileW(path(L"s").c_str(), path(L"t").c_str(), TRUE));
        CHECK_FALSE(concludeRename(source.get(), replaced.get(), replacement));
    }
    Replacement nothingReplaced;
    REQUIRE(CopyFileW(path(L"s").c_str(), path(L"u\\f").c_str(), TRUE));
    CHECK_FALSE(concludeRename(source.get(), fresh.get(), nothingReplaced));
    CHECK(tree() == before);

    {
        Replacement replacement;
        REQUIRE(replacement.setAside(source.get(), replaced.get(), FileKind));
        REQUIRE(MoveFileW(path(L"s").c_str(), path(L"t").c_str()));
        CHECK(concludeRename(source.get(), replaced.get(), replacement));
    }
    CHECK(tree() == FileTree{{"t", "new"}, {"u/", ""}});
}

TEST_CASE_FIXTURE(Files, "a file is fetched into a folder under its own name, or else a numbered one") {
    const std::string content(70'000, 'x');
    memory.plant({{"a<b.tar.gz", content}});
    const P<IURI> file = memory.at("a<b.tar.gz"), folder = at("new/in/");
    CHECK(system.copyFileToFolder(folder.get(), file.get(), &listener)->toString() ==
          at("new/in/a_b.tar.gz")->toString());
    CHECK(listener.heard == "a_b.tar.gz:65535/70000 a_b.tar.gz:70000/70000 ");

    const std::string second = utf8(system.copyFileToFolder(folder.get(), file.get())->getName());
    CHECK(second == "a_b-" + std::to_string(std::stoul(second.substr(4)) % 100'000) + ".gz");
    CHECK(tree("new/in/") == FileTree{{"a_b.tar.gz", content}, {second, content}});

    listener.goOn = [](uint64_t done) { return done < 70'000; };
    CHECK_FALSE(system.copyFileToFolder(at("stopped").get(), file.get(), &listener));
    CHECK(tree("stopped/") == FileTree{{"a_b.tar.gz", content.substr(0, 65'535)}});

    const P<IURI> local = at("local"), same = system.copyFileToFolder(at("unused/").get(), local.get());
    CHECK((same != local && same->toString() == local->toString()));
    CHECK_FALSE(exists(L"unused"));
}

TEST_CASE_FIXTURE(Files, "no name leads a fetched file out of its folder") {
    memory.plant({{"f", "content"}});
    const struct {
        std::string name, start;
    } cases[] = {{"..%2Fup", "..%2Fup"},
                 {"..%5Cup", "..%5Cup"},
                 {"a#b", "a#b"},
                 {"../up", ".._up"},
                 {"%2E%2E", "%2E%2E"},
                 {"..", "-"},
                 {"", "-"},
                 {"CON", "CON-"}};
    for (const auto& c : cases) {
        const ScratchTree disk;
        memory.nameOf = [&](const std::string&) { return makeUTF8String(c.name); };
        const P<IURI> copy = system.copyFileToFolder(disk.at("in/").get(), memory.at("f").get());
        const FileTree files = disk.tree();
        INFO(c.name, files);
        REQUIRE(files.size() == 1);
        CHECK(files.begin()->first.starts_with("in/" + c.start));
        CHECK(system.getFileSize(copy.get()) == 7);
    }
}

TEST_CASE_FIXTURE(Files, "the search for a free name ends") {
    struct Full : CMemoryFileSystem {
        using CMemoryFileSystem::CMemoryFileSystem;
        P<IFileObject> getFileObject(const IURI*) const override {
            return CMemoryFileSystem::getFileObject(at("f").get());
        }
    } full(getFileSystemManager().get());
    full.plant({{"f", ""}});
    const auto fetch = [&] { system.copyFileToFolder(full.at("d/").get(), full.at("f").get()); };
    CHECK(descriptionOf<CError>(fetch).starts_with("Error creating unique file name. "));
}

TEST_CASE_FIXTURE(Files, "a unique name has eight random digits, and passes over what exists") {
    plant({{"d/%ä#D091BB5C.x", "taken"}, {"d/E7E1FAEE/", ""}});
    restartRandomNumbers();
    CHECK(system.createUniqueFile(at("d/").get(), L"%ä#", ".x")->toString() == at("d/%ä#22AE9EF6.x")->toString());
    CHECK(system.createUniqueFolder(at("d/").get(), "", "")->toString() == at("d/D5C31F79/")->toString());
    getRandomNumberGenerator()->seed(7);
    system.createUniqueFile(at("new/no slash").get(), "", "");
    CHECK(tree() == FileTree{{"d/%ä#D091BB5C.x", "taken"},
                             {"d/%ä#22AE9EF6.x", ""},
                             {"d/E7E1FAEE/", ""},
                             {"d/D5C31F79/", ""},
                             {"new/no slash/1388F0AF", ""}});
}

TEST_CASE_FIXTURE(Files, "a unique folder is given up after 10,000 tries") {
    restartRandomNumbers();
    const auto create = [&] { system.createUniqueFolder(at("missing/").get(), "", ""); };
    CHECK(descriptionOf<CFileNotFoundError>(create).starts_with("Error creating unique folder name. "));
    std::mt19937 reference(5489);
    reference.discard(10'000);
    CHECK(getRandomNumberGenerator()->nextInt32() == reference());
}

TEST_CASE_FIXTURE(TempFolder, "temporary files are deleted on request, and nothing else is") {
    CHECK(system.getTempFolder()->toString() == at("temp ä/")->toString());
    restartRandomNumbers();
    const P<IURI> gone = system.createTempFile("a", ""), changed = system.createTempFile("b", "");
    system.createTempFolder("c", "");
    CHECK(system.deleteFile(gone.get()));
    changed->makeRelativeTo(*system.getTempFolder());

    system.deleteTempFiles();
    CHECK(tree() == FileTree{{"temp ä/cE7E1FAEE/", ""}});
    plant({{"temp ä/b22AE9EF6", "someone else's"}});
    system.deleteTempFiles();
    CHECK(exists(L"temp ä\\b22AE9EF6"));
}
