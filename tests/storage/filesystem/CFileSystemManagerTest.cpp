/*
 * Checks how the file system manager passes operations on to the file systems registered with it,
 * and what it does itself on top of them. In-memory file systems stand below it; their hooks write
 * down each step, make a step throw, or take over a copy. One fixture registers two of them for
 * the same scheme, so that the log shows which was chosen, and the other registers one, to test
 * existence, sizes and copies. Most copies go through streams, with a listener that can stop them,
 * and the resulting tree is compared as a whole. One test goes to the disk through the global
 * manager instead.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/CFileSystemManager.h>
#include <kova/storage/paths/win32/CPathes.h>

#include <support/CCopyListener.h>
#include <support/CMemoryFileSystem.h>
#include <support/Threads.h>
#include <support/URIs.h>

#include <optional>

using namespace kova;
using namespace kova::test;

namespace {

constexpr auto mem = CMemoryFileSystem::at;

/// A manager with two file systems for one scheme, which write down what they are asked.
struct TwoFileSystems {
    // Both file systems hold "f", so either could serve a request and only the log tells which one
    // did. The empty `ownCopy` makes a copy count as done by the file system, without streams. The
    // hooks capture `this`, so a fixture must stay where it was built.
    TwoFileSystems() {
        for (auto [each, label] : {std::pair{&older, "older"}, {&newer, "newer"}}) {
            each->label = label;
            each->plant({{"f", ""}});
            each->ownCopy = [](IFileCopyListener*) {};
            each->onStep = [this, each](const std::string& step) { log += each->label + " " + step + ";"; };
        }
    }

    // Empties the log as it reads it, so each check sees only the steps since the one before.
    std::string takeLog() { return std::exchange(log, {}); }

    // Declared first and so destroyed last: the hooks of the file systems write to it, and the
    // manager must also outlive the file systems that were given its address.
    std::string log;
    CFileSystemManager manager;
    CMemoryFileSystem older{&manager}, newer{&manager};
};

struct OneFileSystem {
    CFileSystemManager manager;
    CMemoryFileSystem memory{&manager};
    CCopyListener listener;
};

struct VolumeListener : CObject, virtual IFileSystemVolumeListener {
    VolumeListener(std::string label, std::string& sharedLog) : name(std::move(label)), log(sharedLog) {}

    void onVolumeArrived(IFileSystem* from, const IURI* root) override { note("+", from, root); }
    void onVolumeRemoved(IFileSystem* from, const IURI* root) override { note("-", from, root); }

    void note(const char* sign, IFileSystem* from, const IURI* root) {
        // The entry is written before `react` runs, so a reaction that removes listeners has its
        // own steps logged after the event that caused them.
        log += name + sign + utf8(root->toString()) + ";";
        reporter = from;
        react();
    }

    // Declares a string of its own and a reference to the log that the listeners share.
    std::string name, &log;
    IFileSystem* reporter = nullptr;
    std::function<void()> react = [] {};
};

}  // namespace

TEST_CASE_FIXTURE(TwoFileSystems,
                  "each operation goes to the newest or to the oldest file system that serves its URI") {
    using Call = void (*)(IFileSystem&, const IURI*);
    const struct {
        const char* asked;
        Call call;
    } cases[] = {
        {"newer getVolume;", [](auto& fs, auto* uri) { fs.getVolume(uri); }},
        {"newer getFreeSpace;", [](auto& fs, auto* uri) { fs.getFreeSpace(uri); }},
        {"newer getAncestors;", [](auto& fs, auto* uri) { fs.getAncestors(uri); }},
        {"newer openFolderCursor;", [](auto& fs, auto* uri) { fs.openFolderCursor(uri); }},
        {"newer openShellCursor;", [](auto& fs, auto* uri) { fs.openShellCursor(uri); }},
        {"newer getFileObject;", [](auto& fs, auto* uri) { fs.getFileObject(uri); }},
        {"older isVirtualURI;", [](auto& fs, auto* uri) { fs.isVirtualURI(uri); }},
        {"older getFileInformation;", [](auto& fs, auto* uri) { fs.getFileInformation(uri); }},
        {"older createFolder;", [](auto& fs, auto* uri) { fs.createFolder(uri); }},
    };
    const CURI foreign("other:/f");
    // The log is read only after the third call. A step that reached a file system for the foreign
    // or the null URI would stand in it as well and fail the comparison.
    for (const auto& [asked, call] : cases) {
        CHECK_THROWS_AS(call(manager, &foreign), CURITypeNotSupportedError);
        CHECK_THROWS_AS(call(manager, nullptr), CInvalidArgError);
        call(manager, mem("f").get());
        CHECK(takeLog() == asked);
    }

    using Manager = CFileSystemManager;
    // Unlike the operations above, a deletion answers false for a URI that nobody serves, and does
    // not throw. The file is planted again because each round deletes it.
    for (const auto remove : {&Manager::deleteFile, &Manager::deleteFolder, &Manager::deleteFolderTree}) {
        CHECK_FALSE((manager.*remove)(&foreign, true));
        CHECK((manager.*remove)(mem("f").get(), true));
        older.plant({{"f", ""}});
    }
    CHECK(takeLog() == "older deleteFile undoable;older deleteFolder undoable;older deleteFolderTree undoable;");

    // No file system serves the source, so this shows that the destination's file system is the
    // one asked to copy.
    manager.copyFile(&foreign, mem("g").get(), false);
    manager.getVolumeByID("mem");
    CHECK(takeLog() == "newer copyFile;newer getVolumeByID;");
    CHECK_THROWS_AS(manager.getVolumeByID("other"), CInvalidVolumeIDError);
    CHECK((manager.supportsURI(mem("g").get()) && manager.supportsVolumeID("mem")));
    CHECK_FALSE((manager.supportsURI(&foreign) || manager.supportsVolumeID("other")));
    CHECK_FALSE((manager.getIconURI() || manager.getReservedObject(nullptr)));
}

TEST_CASE_FIXTURE(TwoFileSystems, "volume ids and roots are gathered from every registration, oldest first") {
    using Texts = std::vector<std::string>;
    // The same file system may be registered twice, and then its volumes are listed once for each
    // registration, in the order of registration.
    manager.addFileSystem(&older);
    CHECK(textsOf(manager.getVolumeIDs()) == Texts{"older", "newer", "older"});
    CHECK(textsOf(manager.getVolumeIDs("other")).empty());

    // Removes one registration only, the oldest. From older, newer, older this leaves newer,
    // older, which is the order that the roots come in.
    manager.removeFileSystem(&older);
    const P<IConstEnum> roots = manager.getRootObjects();
    REQUIRE(roots->getCount() == 2);
    CHECK(roots->next()->toString() == "mem:/newer");
    CHECK(roots->next()->toString() == "mem:/older");
}

TEST_CASE_FIXTURE(TwoFileSystems, "the manager listens to its file systems only while it has listeners") {
    VolumeListener first("first", log), second("second", log);
    manager.addVolumeListener(&first);
    // The first listener makes the manager register with its file systems, the newest first. The
    // second adds no such steps, as the next log shows.
    CHECK(takeLog() == "newer addVolumeListener;older addVolumeListener;");
    CMemoryFileSystem latecomer(&manager);
    manager.addVolumeListenerStrong(&second);
    // `addVolumeListener` takes no reference, so its caller must keep the listener alive. The
    // strong variant takes one.
    CHECK((referenceCount(&first) == 1 && referenceCount(&second) == 2));

    REQUIRE(latecomer.listeners.size() == 1);
    latecomer.listeners[0]->onVolumeArrived(&latecomer, mem("").get());
    CHECK(takeLog() == "second+mem:/;first+mem:/;");
    // Listeners are told that the event comes from the manager, not from the file system that
    // raised it.
    CHECK(first.reporter == static_cast<IFileSystem*>(&manager));
    manager.removeFileSystem(&latecomer);
    CHECK(latecomer.listeners.empty());

    // Removes both listeners in the middle of a notification. The first one, whose turn would come
    // next, must not be called any more, and since no listener is left, the manager stops
    // listening to its file systems at once.
    second.react = [&] {
        manager.removeVolumeListener(&second);
        manager.removeVolumeListener(&first);
    };
    older.listeners.at(0)->onVolumeRemoved(&older, mem("").get());
    CHECK(takeLog() == "second-mem:/;newer removeVolumeListener;older removeVolumeListener;");
}

TEST_CASE("a file system that outlives the manager is not left with it as a listener") {
    std::string log;
    VolumeListener listener("", log);
    // Declared outside the block and without a manager, so that it is still there to be inspected
    // when the manager is gone.
    CMemoryFileSystem memory;
    {
        CFileSystemManager manager;
        manager.addFileSystem(&memory);
        manager.addVolumeListenerStrong(&listener);
    }
    CHECK(memory.listeners.empty());
    CHECK(referenceCount(&listener) == 1);
}

TEST_CASE_FIXTURE(OneFileSystem, "existence, size and times go by the trailing slash, and take an error for absence") {
    memory.plant({{"d/f", "12345"}});
    // With only "d/f" planted, "mem:/d/" is a folder but has no times, while "mem:/d" is neither
    // file nor folder and yet has times. A slash after a file's name makes it nothing at all.
    const struct {
        const char* uri;
        bool isFile, isFolder, hasTimes;
    } cases[] = {{"mem:/d/f", true, false, true}, {"mem:/d/", false, true, false},
                 {"mem:/d", false, false, true},  {"mem:/d/f/", false, false, false},
                 {"mem:/x", false, false, false}, {"other:/d/f", false, false, false},
                 {"", false, false, false}};
    for (const auto& c : cases) {
        CAPTURE(std::string(c.uri));
        const CURI uri(c.uri);
        CHECK(manager.fileExists(&uri) == c.isFile);
        CHECK(manager.folderExists(&uri) == c.isFolder);
        if (!c.isFile) CHECK_THROWS_AS(manager.getFileSize(&uri), CFileNotFoundError);
        if (c.hasTimes) CHECK(manager.getFileTimes(&uri));
        if (!c.hasTimes) CHECK_THROWS_AS(manager.getFileTimes(&uri), CFileNotFoundError);
    }

    const P<IURI> file = mem("d/f");
    CHECK(manager.getFileSize(file.get()) == 5);
    const P<IFileTimes> times = manager.getFileTimes(file.get());
    CHECK(times->getCreationTime() == 1);
    CHECK(times->getLastAccessTime() == 0);
    CHECK(times->getLastWriteTime() == 3'155'673'600'123);

    // An ordinary error counts as "does not exist", but running out of memory says nothing about
    // the file and is passed on.
    memory.onStep = [](const std::string&) { throw CError(); };
    CHECK_FALSE(manager.fileExists(file.get()));
    memory.onStep = [](const std::string&) { throw COutOfmemoryException(); };
    CHECK_THROWS_AS(manager.fileExists(file.get()), COutOfmemoryException);
}

TEST_CASE_FIXTURE(OneFileSystem, "a copy through streams goes chunk by chunk, and one that is stopped leaves nothing") {
    // The 140,000 bytes make chunks of 65,536, 65,536 and 8,928. The letters change at byte
    // 100,000, inside the second chunk, so chunks that were repeated or swapped would show in the
    // content.
    const std::string content = std::string(100'000, 'a') + std::string(40'000, 'b');
    memory.plant({{"from", content}, {"to", "old"}});
    manager.copyFile(mem("from").get(), mem("to").get(), true, &listener);
    CHECK(listener.heard == "65536/140000 131072/140000 140000/140000 ");
    CHECK(memory.tree() == FileTree{{"from", content}, {"to", content}});

    // Goes on at 65,536 and stops at 131,072. The half-written destination must be gone
    // afterwards, and being stopped is not reported as an error.
    listener.goOn = [](uint64_t done) { return done < 100'000; };
    manager.copyFile(mem("from").get(), mem("stopped").get(), false, &listener);
    CHECK(memory.tree() == FileTree{{"from", content}, {"to", content}});

    listener.goOn = [](uint64_t) -> bool { throw std::range_error("listener"); };
    CHECK_THROWS_AS(manager.copyFile(mem("from").get(), mem("to").get(), true, &listener), std::range_error);
}

TEST_CASE_FIXTURE(OneFileSystem, "a copy that is refused touches nothing") {
    const FileTree files = {{"a", "new"}, {"b", "old"}};
    memory.plant(files);
    const auto copy = [&](const char* source, const char* destination, bool overwrite) {
        const CURI from(source), to(destination);
        manager.copyFile(&from, &to, overwrite);
    };
    CHECK(descriptionOf<CFileError>([&] { copy("mem:/a", "mem:/b", false); }) ==
          "Error copying file 'mem:/a' to 'mem:/b'. The file already exists.");
    // Other spellings of "mem:/a": the scheme in capitals, a detour through ".." with "%61" for
    // "a", and a fragment. Overwriting is allowed here, so only the file being its own destination
    // can be the reason to refuse.
    for (const char* itself : {"mem:/a", "MEM:/x/../%61", "mem:/a#top"}) {
        CHECK_THROWS_AS(copy("mem:/a", itself, true), CFileError);
    }
    CHECK_THROWS_AS(copy("mem:/missing", "mem:/b", true), CFileNotFoundError);
    CHECK_THROWS_AS(copy("mem:/a", "other:/b", false), CFileNotFoundError);
    for (const char* noFile : {"", "mem:/d/"}) {
        CHECK_THROWS_AS(copy(noFile, "mem:/b", true), CInvalidArgError);
        CHECK_THROWS_AS(copy("mem:/a", noFile, true), CInvalidArgError);
    }

    SUBCASE("also where the file system cannot tell whether the destination exists") {
        // `fileExists` would take this error for absence. A copy that may not overwrite must not
        // rely on that, or it could replace a file that is there.
        memory.onStep = [](const std::string& step) {
            if (step == "getFileObject") throw CError();
        };
        CHECK_THROWS_AS(copy("mem:/a", "mem:/b", false), CFileError);
    }
    SUBCASE("also by the destination's own file system") {
        // The refusal must reach the caller. Falling back to a copy through streams would
        // overwrite "b", which the tree at the end would show.
        memory.ownCopy = [](IFileCopyListener*) { throw CReadOnlyError("memory"); };
        CHECK_THROWS_AS(copy("mem:/a", "mem:/b", true), CReadOnlyError);
    }
    CHECK(memory.tree() == files);
}

TEST_CASE("a destination without a scheme is not replaced unasked, nor by itself") {
    const ScratchTree disk(FileTree{{"a", "new"}, {"b", "old"}});
    const auto copy = [&](const wchar_t* name, bool overwrite) {
        const P<IURI> schemeless = win32::relativePathToURI(makeWCharString(disk.path(name)));
        getFileSystemManager()->copyFile(disk.at("a").get(), schemeless.get(), overwrite);
    };
    CHECK(descriptionOf<CFileError>([&] { copy(L"b", false); }).ends_with("The file already exists."));
    // Windows ignores case in file names, so "A" is the source itself.
    CHECK_THROWS_AS(copy(L"A", true), CFileError);
    copy(L"c", false);
    CHECK(disk.tree() == FileTree{{"a", "new"}, {"b", "old"}, {"c", "new"}});
    copy(L"b", true);
    CHECK(disk.read(L"b") == "new");
}

TEST_CASE_FIXTURE(OneFileSystem, "other threads wait for a copy to end, except to ask whether a URI is virtual") {
    memory.plant({{"from", "content"}});
    Event asked, measured;
    uint64_t size = 0;
    std::optional<Thread> other;
    // Runs in the middle of the copy, and once only, since seven bytes fit into one chunk. The
    // other thread has to get its answer about the virtual URI, and then must not get the size
    // within 100 ms. If either fails, this returns false and stops the copy, so there is no file
    // of seven bytes to measure.
    listener.goOn = [&](uint64_t) {
        other.emplace([&] {
            manager.isVirtualURI(mem("to").get());
            asked.set();
            size = manager.getFileSize(mem("to").get());
            measured.set();
        });
        return asked.wait() && !measured.wait(100);
    };
    manager.copyFile(mem("from").get(), mem("to").get(), false, &listener);
    other->join();
    CHECK(size == 7);
}
