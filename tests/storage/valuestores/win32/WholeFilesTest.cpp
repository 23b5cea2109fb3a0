/*
 * Tests the replacing of a whole file by making things go wrong at chosen moments. `Disk` opens
 * real streams but runs a hook before each opening, in the middle of each write and in place of
 * the flush. With the `OldFile` fixture, a test sets a hook that throws or takes hold of the file,
 * calls `replace`, and then looks at the content and at what else is in the folder. For a sudden
 * end, the roles run the same work in a child process, which is killed once an event says that it
 * is busy.
 */
#include <kova/storage/streams/CStreamManager.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/storage/streams/win32/DiskStreams.h>
#include <kova/storage/valuestores/CXmlValueStore.h>
#include <kova/storage/valuestores/win32/detail/WholeFiles.h>
#include <kova/win32/WideText.h>

#include <support/ChildProcess.h>
#include <support/ScratchFolder.h>
#include <support/Threads.h>
#include <support/URIs.h>

#include <functional>

#include <sddl.h>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;
using kova::win32::detail::readWholeFile;
using kova::win32::detail::replaceWholeFile;

namespace {

using Names = std::vector<std::wstring>;

/// Real disk streams, with something that happens at each step.
struct Disk : CStreamManager {
    struct Stream : TObject<Stream, CDiskOutStream> {
        Stream(Disk& owner, const IURI* uri, int32_t share, int32_t creation)
            : TObject<Stream, CDiskOutStream>(uri, share, creation), disk(owner) {}

        // Splits the bytes around the hook. The 11 of "the new one" go out as 5 and 6, so a hook
        // that throws or never returns leaves a file that is cut short.
        void write(const void* buffer, int32_t count) override {
            CDiskOutStream::write(buffer, count / 2);
            disk.halfWritten();
            CDiskOutStream::write(static_cast<const char*>(buffer) + count / 2, count - count / 2);
        }

        void flush() override { disk.flushing(); }

        Disk& disk;
    };

    P<IOutStream> tryOpenOutStream(const IURI* uri, int32_t share, int32_t creation, bool) override {
        // Runs before the file is touched, so a hook that throws here leaves nothing behind. The
        // URI tells it whether the file itself or another one is being opened.
        opening(uri);
        return Stream::newInstance(*this, uri, share, creation);
    }

    // The hooks start out as functions that do nothing, because calling an empty `std::function`
    // would throw.
    std::function<void(const IURI*)> opening = [](const IURI*) {};
    std::function<void()> halfWritten = [] {}, flushing = [] {};
};

struct OldFile {
    OldFile() { folder.write(L"a.xml", "the old content"); }

    void replace() { replaceWholeFile(disk, uri.get(), "the new one"); }

    /// Opens the file as another program might, which lets others read it and nothing else.
    void hold(DWORD rights = GENERIC_READ) {
        // Sharing nothing but reading means that, until the handle is closed, others can neither
        // open the file for writing nor delete or replace it.
        holder.reset(CreateFileW(path.c_str(), rights, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        REQUIRE(holder);
    }

    ScratchFolder folder;
    P<IURI> uri = folder.uri(L"a.xml");
    std::wstring path = folder.path(L"a.xml");
    Disk disk;
    // Declared last and so closed first, before the folder that holds the file goes away.
    FileHandle holder;
};

// Gives the access list as text, so that two files' permissions can be compared with `==`.
std::wstring permissionsOf(const std::wstring& path) {
    alignas(void*) char descriptor[4096];
    DWORD size;
    LocalMemory<wchar_t> text;
    REQUIRE(GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor, sizeof descriptor, &size));
    REQUIRE(ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                                 text.put(), nullptr));
    return text.get();
}

/// The argument of both roles is a file's URI, which also names the event that they set.
const Role stuckWriter(L"stuck-writer", [](const std::wstring& uri) {
    Disk disk;
    // Reports that half of the bytes are written and then never returns, so the process stays at
    // that point until it is killed.
    disk.halfWritten = [&] { Event(uri).set(), Sleep(INFINITE); };
    replaceWholeFile(disk, CURI::create(makeWCharString(uri)).get(), "the new one");
    return 0;
});

// Sets the event after a round is stored, so whoever waits for it knows that `round` is at least
// 1. The loop has no end, which is why the return type has to be spelled out.
const Role busySaver(L"busy-saver", [](const std::wstring& uri) -> int {
    CXmlValueStore store(CURI::create(makeWCharString(uri)).get(), AccessWrite);
    for (int32_t round = 1;; ++round) {
        store.setInt("round", round);
        Event(uri).set();
    }
});

// The event is made before the child, which sets it by the same name. The child ends when it goes
// out of scope here, `delayMs` after its first signal.
void killWhenAtWork(const Role& role, const IURI& uri, DWORD delayMs) {
    const std::wstring text = win32::toWide(uri.toString());
    const Event atWork(text);
    const ChildProcess child(role, text);
    REQUIRE(atWork.wait());
    Sleep(delayMs);
}

}  // namespace

// The body runs once for each subcase, with a new fixture each time, and the three checks at the
// end apply to them all.
TEST_CASE_FIXTURE(OldFile, "a failure at any step throws, and leaves the old content and nothing else") {
    SUBCASE("half way through the write") {
        disk.halfWritten = [] { throw CError("The disk is full."); };
    }
    SUBCASE("in the flush") {
        disk.flushing = [] { throw CError("The disk is gone."); };
    }
    SUBCASE("when the new file is to take the old one's place") {
        disk.flushing = [&] { hold(); };
    }
    SUBCASE("the file may not be written, although its folder may") {
        // Refuses the old file alone. A save that wrote a new file beside it and never tried the
        // old one would get past its write protection.
        disk.opening = [](const IURI* file) {
            if (file->getName() == "a.xml") throw CFileAccessDeniedError(file);
        };
    }
    SUBCASE("no new file can be made, although none is forbidden") {
        // The error is not one of denied access, so it must not lead to writing the old file in
        // place, as a forbidding folder does in a later test.
        disk.opening = [](const IURI* file) {
            if (file->getName() != "a.xml") throw CError("The disk is full.");
        };
    }
    CHECK_THROWS_AS(replace(), CError);
    CHECK(folder.read(L"a.xml") == "the old content");
    CHECK(folder.list() == Names{L"a.xml"});
}

TEST_CASE_FIXTURE(OldFile, "another that has the file open for a moment fails neither a save nor a read") {
    Event held;
    // Lets go of the file 30 ms after the event. The subcases therefore call `hold` before
    // `held.set`; the other way round, the closer might find no handle yet and the file would stay
    // held.
    const Thread closer([&] {
        held.wait();
        Sleep(30);
        holder.reset();
    });
    SUBCASE("a reader, when the save begins") {
        hold(), held.set();
        replace();
    }
    SUBCASE("a reader, when the new file is to take the old one's place") {
        disk.flushing = [&] { hold(), held.set(); };
        replace();
    }
    SUBCASE("a writer, when the read begins") {
        hold(GENERIC_WRITE), held.set();
        CHECK(readWholeFile(*getStreamManager(), uri.get()) == "the old content");
        replace();
    }
    CHECK(folder.read(L"a.xml") == "the new one");
}

TEST_CASE_FIXTURE(OldFile, "a process that is killed half way through the write leaves the old content") {
    killWhenAtWork(stuckWriter, *uri, 0);
    CHECK(folder.read(L"a.xml") == "the old content");
    // Whatever the killed process has left behind must not get in the way of the next save.
    replace();
    CHECK(folder.read(L"a.xml") == "the new one");
}

TEST_CASE_FIXTURE(OldFile, "a store's file is whole whenever its saving process is killed") {
    // The ballast makes each save long, so that a kill is likely to fall into one, and the delays
    // vary the point that it hits. Its full length afterwards shows that the file was not cut
    // short.
    folder.write(L"a.xml", "<s ballast='" + std::string(100'000, 'x') + "'/>");
    for (const DWORD delayMs : {3, 10, 25}) {
        killWhenAtWork(busySaver, *uri, delayMs);
        const P<IValueStore> store = CXmlValueStore::newInstance(uri.get());
        CHECK(store->getString("ballast")->getLength() == 100'000);
        CHECK(store->getInt("round") > 0);
    }
}

TEST_CASE_FIXTURE(OldFile, "in a folder that forbids new files, the file itself is written") {
    // Denied access to every name but the file's own is the one case here in which the old file is
    // overwritten in place.
    disk.opening = [](const IURI* file) {
        if (file->getName() != "a.xml") throw CFileAccessDeniedError(file);
    };
    replace();
    CHECK(folder.read(L"a.xml") == "the new one");
}

TEST_CASE_FIXTURE(OldFile, "the new file has the permissions of the old one, and stays hidden") {
    const std::wstring inherited = permissionsOf(path);
    LocalMemory<void> descriptor;
    REQUIRE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;WD)", SDDL_REVISION_1, descriptor.put(),
                                                                 nullptr));
    REQUIRE(SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor.get()));
    REQUIRE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN));
    // Read back rather than compared with the text above, since Windows may word the same list
    // differently. If it equalled the inherited one, the test would prove nothing.
    const std::wstring own = permissionsOf(path);
    REQUIRE(own != inherited);

    replace();
    CHECK(folder.read(L"a.xml") == "the new one");
    CHECK(permissionsOf(path) == own);
    CHECK((GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN));
}

TEST_CASE_FIXTURE(OldFile, "a file with the longest name, on a long path, is replaced") {
    // The name has 251 + 4 = 255 characters, so nothing can be appended to it for a temporary
    // file, and the path is longer than the 260 of MAX_PATH.
    const std::wstring name = std::wstring(100, L'ü') + L"\\" + std::wstring(251, L'n') + L".xml";
    folder.write(name, "old");
    replaceWholeFile(disk, folder.uri(name).get(), "new");
    CHECK(folder.read(name) == "new");
}
