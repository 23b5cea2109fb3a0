// What a program sees that does no more than link the framework.
#include <kova/core/services/CGlobalObjFactory.h>
#include <kova/system/win32/CMessageWindow.h>
#include <kova/text/encoding/Encodings.h>
#include <kova/text/unicode/UnicodeTables.h>

#include <support/ChildProcess.h>
#include <support/CountedHeap.h>
#include <support/ScratchFolder.h>
#include <support/Test.h>

#include <cstdio>
#include <cwchar>
#include <stdexcept>

#pragma GCC diagnostic ignored "-Wprio-ctor-dtor"

using namespace kova;
using namespace kova::test;

namespace {

/// A child process writes down what it sees, in the file that its command line names after a ">".
void note(const char* moment, const char* seen) {
    // The journal's path is whatever follows the first ">" in the command line. A process started
    // without one writes nothing, so the global and the early constructor below can call this in
    // whatever process they run. Opening to append and closing again for each note keeps the lines
    // in order and leaves no open file behind when the process ends.
    const wchar_t* const path = std::wcschr(GetCommandLineW(), L'>');
    if (!path) return;
    FILE* const journal = _wfopen(path + 1, L"ab");
    std::fprintf(journal, "%s: %s\n", moment, seen);
    std::fclose(journal);
}

std::string journalOf(const Role& role) {
    const ScratchFolder folder;
    CHECK(ChildProcess(role, L">" + folder.path(L"journal")).wait() == 0);
    return folder.read(L"journal");
}

void noteStartUpObjects(const char* moment) {
    char seen[64];
    // The upper case of U+00E4 is U+00C4, so the last check tells tables that are set up from
    // tables that are not.
    std::snprintf(seen, sizeof seen, "%s, %s, %s", CGlobalObjFactory::isUsable() ? "factory" : "-",
                  win32::CMessageWindow::windowClassName ? "class name" : "-",
                  UnicodeTables::toUpper(0xE4) == 0xC4 ? "tables" : "-");
    note(moment, seen);
}

void noteRequest(const char* moment) {
    try {
        getUTF16Encoding();
        note(moment, "granted");
    } catch (const std::bad_alloc&) {
        note(moment, "out of memory");
    } catch (const std::logic_error&) {
        note(moment, "refused");
    }
}

const struct Global {
    Global() { noteStartUpObjects("global constructed"); }
    ~Global() { noteStartUpObjects("global destroyed"); }
} global;

class CWitness : public TObject<CWitness> {
public:
    ~CWitness() override {
        noteStartUpObjects("service destroyed");
        noteRequest("request from a service's destructor");
        note("process lock", getProcessLock().getMutex().get() == processLock_ ? "the same" : "another");
    }

private:
    // Taken when the service is created and only compared later, so it holds no reference to the
    // mutex.
    const IMutex* processLock_ = getProcessLock().getMutex().get();
};

P<CWitness> createWitness() { return CWitness::newInstance(); }

const Role wholeLife(L"wholeLife", [](const std::wstring&) {
    getService<createWitness>();
    return 0;
});

/// This one plays before start-up, and so never gets as far as `main`.
const Role starved(L"starved", [](const std::wstring&) { return 1; });

[[noreturn]] void failToCreateTheFactory() {
    // The process lock is fetched while memory can still be had, so that the exhausted heap
    // strikes the request and not the lock.
    getProcessLock();
    {
        const ExhaustedHeap exhausted;
        noteRequest("first request");
    }
    // The heap works again by now, so a refusal here comes from the earlier failure and not from a
    // lack of memory.
    noteRequest("second request");
    // `journalOf` expects exit code 0. The role's own function returns 1, so getting as far as
    // `main` would fail the test.
    ExitProcess(0);
}

// Priority 100 puts this before constructors with a higher number or with none. Exit handlers run
// in the reverse of their registration, so the one registered here runs after those that are
// registered later. `main` has not started yet, which is why the role is looked up in the raw
// command line.
[[gnu::constructor(100)]] void beforeStartUp() {
    if (std::wcsstr(GetCommandLineW(), L"=starved:")) failToCreateTheFactory();
    noteStartUpObjects("before start-up");
    std::atexit([] {
        noteStartUpObjects("after teardown");
        noteRequest("request after teardown");
        note("heap", liveBlocks == 0 ? "empty" : "not empty");
    });
}

}  // namespace

TEST_CASE("the start-up objects outlive the program's globals, and go in the reverse of their order") {
    // The service is destroyed after the start-up objects. Its destructor therefore finds them
    // gone and its request refused, but still gets the process lock that it saw when it was
    // created.
    CHECK(journalOf(wholeLife) == "before start-up: -, -, -\n"
                                  "global constructed: factory, class name, tables\n"
                                  "global destroyed: factory, class name, tables\n"
                                  "service destroyed: -, -, -\n"
                                  "request from a service's destructor: refused\n"
                                  "process lock: the same\n"
                                  "after teardown: -, -, -\n"
                                  "request after teardown: refused\n"
                                  "heap: empty\n");
}

TEST_CASE("once the creation of the factory has failed, requests are refused and do not wait") {
    CHECK(journalOf(starved) == "first request: out of memory\nsecond request: refused\n");
}

TEST_CASE("the window class has its name, in UTF-16") {
    const String& name = *win32::CMessageWindow::windowClassName;
    CHECK(utf8(name) == "kova.win32.CMessageWindow.WindowClass");
    CHECK(name->hasEncodingId(UTF16EncodingId));
}
