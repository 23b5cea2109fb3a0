/*
 * Moves files and folders within and between an in-memory file system and a scratch folder on
 * disk, through the global manager. The fixture plants a tree under "mem/" and "disk/", carries
 * out a move and reads both places back as one tree, which the tests compare with what they
 * expect. The hooks of the memory file system make a chosen step fail, stand in for its own copy,
 * or change the names that it reports. The common thread is that a source is given up only for a
 * whole copy: a move that is refused, stopped or broken off must not lose content.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>
#include <kova/storage/paths/win32/CPathes.h>
#include <kova/text/string/Messages.h>
#include <kova/text/uri/CURI.h>

#include <support/CCopyListener.h>
#include <support/CMemoryFileSystem.h>

using namespace kova;
using namespace kova::test;

namespace {

/// Memory and a disk side by side: a path lies in "mem/" or in "disk/".
struct Places {
    explicit Places(const FileTree& tree = {}) { plant(tree); }

    P<IURI> at(const std::string& path) const {
        // Strips the four characters of "mem/" or the five of "disk/". Whatever does not start
        // with "mem/" is taken for a disk path.
        return path.starts_with("mem/") ? memory.at(path.substr(4)) : disk.at(path.substr(5));
    }

    void plant(const FileTree& tree) {
        for (const auto& [path, content] : tree) {
            path.starts_with("mem/") ? memory.plant({{path.substr(4), content}})
                                     : disk.plant({{path.substr(5), content}});
        }
    }

    // Puts the prefixes back, so that the result can be compared with a tree written in the form
    // that `plant` takes.
    FileTree tree() const { return joined(below("mem/", memory.tree()), below("disk/", disk.tree())); }

    /// Moves a file or a folder, and tells whether the caller would take it for done.
    bool move(const std::string& from, const std::string& to, bool overwrite, IFileCopyListener* listener = nullptr) {
        // The trailing slash of the source decides between a folder and a file. `moveFolder`
        // reports its success, but `moveFile` has no result, so a file move that a listener
        // stopped also returns true here.
        if (from.ends_with('/')) return manager.moveFolder(at(from).get(), at(to).get(), overwrite);
        manager.moveFile(at(from).get(), at(to).get(), overwrite, listener);
        return true;
    }

    IFileSystemManager& manager = *getFileSystemManager();
    // Bound to the global manager, which also serves the disk, so that a single move can cross
    // between the two.
    CMemoryFileSystem memory{&manager};
    ScratchTree disk;
};

bool holds(const FileTree& tree, const std::string& path, const std::string& content) {
    return tree.contains(path) && tree.at(path) == content;
}

}  // namespace

TEST_CASE("files and trees move within and between file systems, and replace what they overwrite") {
    for (const std::string from : {"mem/", "disk/"}) {
        for (const std::string to : {"mem/", "disk/"}) {
            CAPTURE(from + to);
            Places places(joined(below(from + "tree/", awkwardTree()),
                                 {{from + "f", "new"}, {to + "g", "old"}, {to + "taken/stale", "old"}}));
            // The first move of each pair crosses from `from` to `to`, and the second stays within
            // `to` and overwrites. "taken/stale" must vanish with the folder that is replaced, and
            // "a/" stays behind as an empty folder.
            CHECK(places.move(from + "tree/", to + "a/b/", false));
            CHECK(places.move(to + "a/b/", to + "taken/", true));
            places.move(from + "f", to + "a/f", false);
            places.move(to + "a/f", to + "g", true);
            CHECK(places.tree() == joined(below(to + "taken/", awkwardTree()), {{to + "a/", ""}, {to + "g", "new"}}));
        }
    }
}

TEST_CASE_FIXTURE(Places, "a source is deleted undoably, and an overwritten folder for good") {
    plant({{"mem/f", ""}, {"mem/a/", ""}, {"mem/b/", ""}});
    std::string deletions;
    memory.onStep = [&](const std::string& step) { deletions += step.starts_with("delete") ? step + ";" : ""; };
    manager.moveFile(at("mem/f").get(), at("mem/g").get(), false);
    move("mem/a/", "mem/b/", true);
    // The overwritten folder is deleted before the source, and without undo. Only the two sources
    // are deleted undoably.
    CHECK(deletions == "deleteFile undoable;deleteFolderTree;deleteFolderTree undoable;");
}

TEST_CASE("whichever step of a move fails, every file is still whole somewhere, and the caller is told") {
    // The single file has an empty path, so that prefix and path together give just "mem/s". Its
    // 70,000 bytes take more than one chunk of 65,536, so a step can also fail in the middle of
    // the copy.
    const FileTree file = {{"", std::string(70'000, 'x')}}, folder = {{"a", "one"}, {"b/c", "two"}, {"b/d/", ""}};
    // Disk to disk is left out, because only the memory file system can be told to fail.
    const struct {
        std::string from, to;
    } moves[] = {{"mem/s", "mem/t"},   {"mem/s", "disk/t"},   {"disk/s", "mem/t"},
                 {"mem/s/", "mem/t/"}, {"mem/s/", "disk/t/"}, {"disk/s/", "mem/t/"}};
    void (*const failures[])() = {[] { throw CError(); }, [] { throw QuietFailure(); }, [] { throw std::bad_alloc(); }};

    for (const auto& [from, to] : moves) {
        const FileTree& moved = from.ends_with('/') ? folder : file;
        const FileTree before = joined(below(from, moved), {{to.ends_with('/') ? to + "old" : to, "old"}});
        for (const auto fail : failures) {
            // Lets step 0 fail, then step 1 and so on, each time with fresh places. The first run
            // that ends before its failing step is reached has to succeed, and ends the loop.
            for (int failingStep = 0;; ++failingStep) {
                Places places(before);
                std::string failed;
                int steps = 0;
                places.memory.onStep = [&](const std::string& step) {
                    // Only one step fails. Those after it work again, so that the move can clean
                    // up or put things back.
                    if (steps++ != failingStep) return;
                    failed = step;
                    fail();
                };
                bool done = false;
                try {
                    done = places.move(from, to, true);
                } catch (const std::exception&) {
                }
                if (failed.empty()) {
                    CHECK(done);
                    break;
                }

                const FileTree after = places.tree();
                INFO(from, " to ", to, " fails in step ", failingStep, ", ", failed, ": ", after);
                // A move may get over a failed step and still report success, but then the result
                // has to be complete, with nothing left of the source or of the old destination.
                if (done) CHECK(after == below(to, moved));
                bool isSourceWhole = true;
                for (const auto& [path, content] : moved) {
                    CHECK((holds(after, from + path, content) || holds(after, to + path, content)));
                    isSourceWhole = isSourceWhole && holds(after, from + path, content);
                }
                // If the source is still whole, nothing was moved, so on a disk the old
                // destination must be back and no partial copy may remain. A destination in memory
                // is not held to this.
                if (to.starts_with("disk/") && isSourceWhole) CHECK(after == before);
            }
        }
    }
}

TEST_CASE("a move that is stopped keeps its source, and what it overwrote on a disk") {
    const std::string content(70'000, 'x');
    // With reports at 65,536 and 70,000 bytes, limit 0 stops the copy at the first and limit
    // 65,536 at the last, when all the bytes have been copied. Even then the source has to stay.
    for (const uint64_t limit : {0, 65'536}) {
        const FileTree before = {{"mem/s", content}, {"disk/Old", "old"}};
        Places places(before);
        CCopyListener listener;
        listener.goOn = [limit](uint64_t done) { return done <= limit; };
        // "disk/OLD" is the existing file "Old" in other letters. It must keep its content and
        // also its spelling.
        for (const char* to : {"mem/new", "disk/new", "disk/OLD"}) places.move("mem/s", to, true, &listener);
        CHECK(places.tree() == before);
    }
}

TEST_CASE_FIXTURE(Places, "a file system's own copy is believed only if it was not stopped and left a file") {
    const FileTree before = {{"mem/s", "new"}, {"mem/t", "old"}};
    plant(before);
    CCopyListener listener;
    listener.goOn = [](uint64_t) { return false; };
    // Copies nothing, and ignores the listener's wish to stop. In the first move the manager has
    // to notice the stop itself. In the second, without a listener, it has to notice that no file
    // has appeared, or it would delete the only copy.
    memory.ownCopy = [](IFileCopyListener* told) { told && told->onCopyProgress(0, 3); };
    move("mem/s", "mem/t", true, &listener);
    CHECK_THROWS_AS(move("mem/s", "mem/absent", true), CFileError);
    CHECK(tree() == before);
}

TEST_CASE("a move that could only lose something is refused, and touches nothing") {
    for (const std::string in : {"mem/", "disk/"}) {
        const FileTree before = below(in, {{"a/f", "one"}, {"a/b/g", "two"}, {"c/h", "three"}});
        Places places(before);
        const struct {
            const char *from, *to;
            bool overwrite;
            const char* ending;
        } cases[] = {
            {"a/f", "a/f", true, "."},          {"a/f", "A/F", true, "."},
            {"missing", "a/f", true, "."},      {"a/f", "c/h", false, "."},
            {"a/", "a/", true, "/a/'."},        {"a/", "A/", true, "/A/'."},
            {"a/", "a/b/", true, "/a/b/'."},    {"a/", "a/b/new/", false, "/new/'."},
            {"a/b/", "a/", true, "/a/'."},      {"missing/", "c/", true, "/c/'."},
            {"missing/", "new/", false, "/'."}, {"a/", "c/", false, "/c/'. The folder already exists."},
        };
        for (const auto& c : cases) {
            INFO(in, std::string(c.from), " to ", std::string(c.to));
            const auto move = [&] { places.move(in + c.from, in + c.to, c.overwrite); };
            // Only the endings are compared, because the full path of the scratch folder differs
            // from run to run. For folders they show that the message names the destination.
            CHECK(descriptionOf<CFileError>(move).ends_with(c.ending));
        }
        // A folder cannot move to a file's URI, nor a file to a folder's. Both are errors in the
        // arguments and not in the files.
        CHECK_THROWS_AS(places.move(in + "a/", in + "new", false), CInvalidArgError);
        CHECK_THROWS_AS(places.move(in + "a/f", in + "c/", true), CInvalidArgError);
        CHECK(places.tree() == before);
    }
}

TEST_CASE_FIXTURE(Places, "a folder move names the innermost folder that failed, and keeps what it has copied") {
    const FileTree source = {{"mem/s/a", "one"}, {"mem/s/b/c", "two"}};
    plant(joined(source, {{"disk/file", "old"}}));
    int reads = 0;
    memory.onStep = [&](const std::string& step) {
        // Only openings of a source count, because `&&` skips the increment for other steps. "a"
        // is the first and gets copied; "b/c" is the second and fails, so the message names the
        // folder "b".
        if (step == "openInStream" && ++reads == 2) throw CError();
    };
    CHECK(descriptionOf<CFileError>([&] { move("mem/s/", "mem/t/", false); }) ==
          "Error moving folder 'mem:/s/b/' to 'mem:/t/b/'.");
    CHECK(descriptionOf<CFileError>([&] {
              move("mem/s/", "disk/file/", true);
          }).ends_with("/file/'. Could not create the folder."));
    // The finished copy of "a" and the empty "b" stay at the destination, while the source is
    // still complete.
    CHECK(tree() == joined(source, {{"disk/file", "old"}, {"mem/t/a", "one"}, {"mem/t/b/", ""}}));
}

TEST_CASE("no entry's name leads out of the destination, or onto another entry") {
    for (const char* name : {"..", "../up", "..\\up", ". .", "", "A:stream", "NUL", "A"}) {
        for (const std::string entry : {"b", "b/c"}) {
            INFO(std::string(name), " for ", entry);
            const FileTree source = {{"mem/s/a", "one"}, {"mem/s/" + entry, "two"}};
            Places places(source);
            // Changes only the name of the segment "b", which is a file in one round and a folder
            // in the other. "A" would land on the "a" already copied, since the disk ignores case,
            // and "A:stream" would land in a stream of that file.
            places.memory.nameOf = [name](const std::string& segment) {
                return makeUTF8String(segment == "b" ? name : segment);
            };
            CHECK_THROWS_AS(places.move("mem/s/", "disk/t/", true), CFileError);
            CHECK(places.tree() == joined(source, {{"disk/t/a", "one"}}));
        }
    }
}

TEST_CASE("an entry whose path Windows reads as another's is not moved") {
    // Windows drops a dot or a space at the end of a name, so "a." would be read as "a" and "d./f"
    // as "d/f". The move would then copy one file's content and delete another's. "NUL" names a
    // device wherever it stands.
    for (const char* odd : {"a.", "a ", "d./f", "NUL"}) {
        const FileTree source = below("disk/s/", {{"a", "one"}, {"d/f", "two"}, {odd, "three"}});
        Places places(source);
        CHECK_THROWS_AS(places.move("disk/s/", "mem/t/", false), CFileError);
        CHECK(below("disk/", places.disk.tree()) == source);
    }
}

TEST_CASE_FIXTURE(Places, "a folder does not move under a name that has lost half a surrogate pair") {
    const FileTree source = {{"mem/s/b/c", "one"}};
    plant(source);
    // A high surrogate without its partner is not valid UTF-16, so the name cannot be carried over
    // faithfully. By the time this is noticed, the destination folder has been created.
    memory.nameOf = [](const std::string&) { return String(L"b\xD800"); };
    CHECK_THROWS_AS(move("mem/s/", "disk/t/", false), CError);
    CHECK(tree() == joined(source, {{"disk/t/", ""}}));
}

TEST_CASE_FIXTURE(Places, "a file moves neither into a device nor over one that is read-only") {
    const FileTree before = {{"mem/s", "new"}, {"disk/t", "old"}};
    plant(before);
    REQUIRE(SetFileAttributesW(disk.path(L"t").c_str(), FILE_ATTRIBUTE_READONLY));
    // "NUL" accepts what is written to it and keeps nothing, so deleting the source afterwards
    // would lose the content.
    for (const char* to : {"disk/NUL", "disk/t"}) CHECK_THROWS_AS(move("mem/s", to, true), CFileError);
    CHECK(tree() == before);
}

TEST_CASE_FIXTURE(Places, "entries go into the destination however the folders are spelled") {
    plant(below("disk/s/", awkwardTree()));
    const String root = at("disk/")->toString();
    // "x/y/../../s/" comes down to "s/", and "t/x/.." to "t/". The names of the entries have to be
    // added to the resolved folder and not to the text as written.
    const CURI source(concat({root, "x/y/../../s/"})), destination(concat({root, "t/x/.."}));
    CHECK(manager.moveFolder(&source, &destination, false));
    CHECK(tree() == below("disk/t/", awkwardTree()));

    // To a URI the drive is a segment that ".." can remove.
    const String climbing = root.replace("/C:/", "/C:/../");
    const CURI there(concat({climbing, "t/"})), back(concat({climbing, "v/"}));
    CHECK(manager.moveFolder(&there, &back, false));
    CHECK(manager.moveFolder(&back, &there, false));
    CHECK(tree() == below("disk/t/", awkwardTree()));

    // The shell's URI names the folder, but deletes nothing.
    const P<IURI> item = win32::itemIDListToShellURI(*win32::itemIDListOfPath(makeWCharString(disk.path(L"t"))), true);
    // The shell's URI looks nothing like the one for the disk, yet the move has to recognise the
    // same folder, and in the next line a folder inside it.
    CHECK_THROWS_AS(manager.moveFolder(item.get(), at("disk/t/").get(), true), CFileError);
    CHECK_THROWS_AS(manager.moveFolder(item.get(), at("disk/t/inner/").get(), true), CFileError);
    // The copy is complete but the source cannot be deleted, which is told by false and not by an
    // exception. Both trees are there afterwards.
    CHECK_FALSE(manager.moveFolder(item.get(), at("disk/u/").get(), true));
    CHECK(tree() == joined(below("disk/t/", awkwardTree()), below("disk/u/", awkwardTree())));
}

TEST_CASE_FIXTURE(Places, "a move that cannot delete its source says so") {
    const FileTree before = {{"disk/f", "one"}, {"disk/s/" + deepFolders() + "g", "two"}};
    plant(before);
    const P<IURI> schemeless = win32::relativePathToURI(makeWCharString(disk.path(L"f")));
    const auto moveFile = [&] { manager.moveFile(schemeless.get(), at("mem/f").get(), false); };
    CHECK(descriptionOf<CFileError>(moveFile).ends_with("to 'mem:/f'. Could not delete the source."));
    CHECK(descriptionOf<CError>([&] { move("disk/s/", "disk/t/", false); }).starts_with("Error deleting the file"));
    // In both moves the copy was finished before the deletion failed, so source and copy exist
    // side by side and nothing is lost.
    CHECK(tree() == joined(before, {{"mem/f", "one"}, {"disk/t/" + deepFolders() + "g", "two"}}));
}
