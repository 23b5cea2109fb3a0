/*
 * Checks what the system tells about its surroundings: the process and user, memory, the current
 * and special folders, the programs that open documents, touch input and the execution state. Most
 * expected values come straight from Windows, through shellPath, shellURI or a direct call, and
 * pathOf turns each URI into comparable text. Where the shell must fail, ForgetfulSystem overrides
 * the folder lookup, and redirected registry keys supply the entries. Two roles run in other
 * processes started from this program and report through an exit code or a named event.
 */
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>
#include <kova/system/win32/CSystem.h>
#include <kova/system/win32/detail/Desktop.h>
#include <kova/system/win32/detail/Surroundings.h>
#include <kova/win32/WideText.h>

#include <support/ChildProcess.h>
#include <support/ItemLists.h>
#include <support/RedirectedKey.h>
#include <support/ScratchFolder.h>
#include <support/Threads.h>
#include <support/URIs.h>

#include <shlobj.h>

using namespace kova;
using namespace kova::test;

namespace {

// A file gives its path, any other URI its text, and a null one the word "null", so that a missing
// folder compares like the rest.
std::wstring pathOf(const P<IURI>& uri) { return uri ? win32::toWide(uriToPath(uri.get(), true)) : L"null"; }

/// Makes the folder if it is missing.
std::wstring shellPath(int csidl) {
    wchar_t path[MAX_PATH];
    REQUIRE(SHGetFolderPathW(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, 0, path) == S_OK);
    // SHGetFolderPathW leaves the final separator out, while the system's folders end with one.
    return path + std::wstring(L"\\");
}

std::wstring shellURI(int csidl) { return pathOf(win32::itemIDListToShellURI(specialFolderList(csidl), true)); }

/// A system whose shell knows no folder, or only one.
struct ForgetfulSystem : win32::CSystem {
    P<IURI> getSpecialFolderPath(int32_t csidl) const override {
        return csidl == known ? pathToURI(LR"(C:\known\)") : nullptr;
    }
    bool isNT() const override { return nt; }

    // Matches no folder that is asked for, so at first each lookup fails.
    int32_t known = -1;
    bool nt = true;
};

const Role askingForUser(L"ask-for-user", [](const std::wstring& folder) {
    // The planted copy then lies both beside the program and in the current folder.
    SetCurrentDirectoryW(folder.c_str());
    getSystem()->getUserName();
    wchar_t library[MAX_PATH] = {};
    // If the library is not loaded at all, the handle is null and this gives the program's own
    // path, which lies in the folder too. So the result 0 also shows that the library was loaded,
    // and from elsewhere.
    GetModuleFileNameW(GetModuleHandleW(L"secur32.dll"), library, MAX_PATH);
    return std::wstring_view(library).starts_with(folder) ? 1 : 0;
});

/// Sets the event that has the name of the document.
const Role opener(L"open", [](const std::wstring& path) {
    Event(PathFindFileNameW(path.c_str())).set();
    return 0;
});

}  // namespace

TEST_CASE("the system knows its process and its user") {
    const P<ISystem>& system = getSystem();
    CHECK(system->getProcessId() == GetCurrentProcessId());
    CHECK(pathOf(system->getExecutableURI()) == thisProgram());
    CHECK(utf8(system->getLineSeparator()) == "\r\n");
    // SetErrorMode returns the previous mode, here the one that was in force once the system
    // existed. The call also leaves the mode at 0.
    CHECK(SetErrorMode(0) == (SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX));
    CHECK(utf8(system->getUserName()) == std::string(std::getenv("USERDOMAIN")) + "\\" + std::getenv("USERNAME"));

    MemoryStatus memory;
    system->getMemoryStatus(memory);
    MEMORYSTATUSEX expected{};
    // GlobalMemoryStatusEx fails unless the size is filled in.
    expected.dwLength = sizeof expected;
    GlobalMemoryStatusEx(&expected);
    CHECK(memory.totalPhys == expected.ullTotalPhys);
    CHECK(memory.totalVirtual == expected.ullTotalVirtual);
    // The free amounts change between two calls, so they are held to bounds and not to equal
    // values.
    CHECK(memory.availPhys > 0);
    CHECK(memory.availVirtual < memory.totalVirtual);
}

TEST_CASE("a library planted beside the program is not asked for the user's name") {
    const ScratchFolder folder;
    const std::wstring program = folder.path(L"program.exe");
    REQUIRE(CopyFileW(thisProgram().c_str(), program.c_str(), TRUE));
    // The planted file is a copy of the real library, so it would load without trouble if it were
    // found first.
    REQUIRE(CopyFileW((shellPath(CSIDL_SYSTEM) + L"secur32.dll").c_str(), folder.path(L"secur32.dll").c_str(), TRUE));
    CHECK(ChildProcess(askingForUser, folder.path(), program).wait() == 0);
}

TEST_CASE("the current folder and Windows' own end in one separator") {
    const std::wstring before = pathOf(getSystem()->getCurrentFolder());
    const ScratchFolder folder;
    // The folder from before comes last, so the process does not stay in the scratch folder.
    for (const std::wstring& path : {folder.path(), std::wstring(L"C:\\"), before}) {
        REQUIRE(SetCurrentDirectoryW(path.c_str()));
        CHECK(pathOf(getSystem()->getCurrentFolder()) == path);
    }
    CHECK(pathOf(getSystem()->getWindowsFolder()) == shellPath(CSIDL_WINDOWS));
}

TEST_CASE("a folder's path is read whole however long it is, and a failure is Windows' error") {
    const std::wstring path = L"C:\\" + std::wstring(3000, L'x');
    CHECK(win32::detail::queryText([&](wchar_t* buffer, DWORD capacity) {
              // Keeps to the Windows convention: the length without the final null if the text
              // fits, else the size needed with it. The path has 3 + 3000 = 3003 characters, so
              // 3004 is asked for and the query must try again with a larger buffer.
              return path.size() < capacity ? path.copy(buffer, capacity) : path.size() + 1;
          }) == path.c_str());

    const auto fail = [](wchar_t*, DWORD) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        // A length of 0 means failure, and the last error decides which exception is thrown.
        return 0;
    };
    CHECK_THROWS_AS(win32::detail::queryText(fail), CFileNotFoundError);
}

TEST_CASE("each kind of special folder is the shell's") {
    const P<ISystem>& system = getSystem();
    // The position in the array is the kind, from 0 to 9.
    const int csidls[] = {0x05, 0x0D, 0x0E, 0x27, 0x05, 0x07, 0x36, 0x37, 0x35, 0x28};
    for (int32_t kind = 0; const int csidl : csidls) {
        CAPTURE(kind);
        const std::wstring path = shellPath(csidl);
        CHECK(pathOf(system->getSpecialFolder(kind)) == path);
        // The common music folder gives a plain path even where a shell URI is asked for.
        CHECK(pathOf(system->getSpecialFolderShellURI(kind)) == (kind == FolderCommonMusic ? path : shellURI(csidl)));
        ++kind;
    }
    CHECK(pathOf(system->getSpecialFolder(FolderComputer)) == shellURI(CSIDL_DRIVES));
    // A kind out of range falls back to the documents. As a shell URI, kinds 10 and 11 do so too.
    for (const int32_t kind : {-1, 12}) CHECK(pathOf(system->getSpecialFolder(kind)) == shellPath(CSIDL_PERSONAL));
    for (const int32_t kind : {-1, 10, 11, 12}) {
        CHECK(pathOf(system->getSpecialFolderShellURI(kind)) == shellURI(CSIDL_PERSONAL));
    }
    CHECK(pathOf(system->getLocalAppDataFolder()) == shellPath(CSIDL_LOCAL_APPDATA));
    CHECK(pathOf(system->getDesktopFolder()) == shellPath(CSIDL_DESKTOPDIRECTORY));
}

TEST_CASE("a folder that the shell lacks falls back to the documents, the registry, and off NT to a drive") {
    ForgetfulSystem system;
    const RedirectedKey user(HKEY_CURRENT_USER);
    const std::wstring noted = LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)";
    const auto folders = [&] {
        return pathOf(system.getLocalAppDataFolder()) + L" " + pathOf(system.getDesktopFolder()) + L" " +
               pathOf(system.getSpecialFolder(FolderMusic));
    };
    // The three are local application data, desktop and music, in this order.
    CHECK(folders() == L"null null null");
    system.nt = false;
    // Off NT the first and the last fall back to the drive, but the desktop stays null.
    CHECK(folders() == LR"(C:\ null C:\)");

    user.set(noted, L"AppData", LR"(D:\roaming)");
    user.set(noted, L"Desktop", LR"(D:\desktop\)");
    user.set(noted, L"Personal", LR"(D:\documents/)");
    // AppData stands in for the missing Local AppData, and Personal for the music. Each result
    // ends in one backslash, whether the entry had none, had one or ended in a slash.
    CHECK(folders() == LR"(D:\roaming\ D:\desktop\ D:\documents\)");
    user.set(noted, L"Local AppData", L"");
    // An entry that is there but empty leads to the drive and not on to AppData.
    CHECK(pathOf(system.getLocalAppDataFolder()) == LR"(C:\)");
    user.set(noted, L"Local AppData", LR"(D:\local)");
    system.known = CSIDL_NETWORK;
    CHECK(pathOf(system.getSpecialFolder(FolderNetwork)) == LR"(C:\known\)");
    system.known = CSIDL_PERSONAL;
    // The music now comes from the documents folder that the shell knows, which goes before the
    // Personal entry in the registry.
    CHECK(folders() == LR"(D:\local\ D:\desktop\ C:\known\)");
}

TEST_CASE("a document is opened by the program of its type") {
    const ScratchFolder folder;
    const std::wstring name = uniqueName(L"document") + L".kova";
    folder.write(name, "");
    const P<IURI> document = pathToURI(makeWCharString(folder.path(name)));
    const RedirectedKey classes(HKEY_CLASSES_ROOT);
    CHECK(pathOf(getSystem()->getAssociatedExecutable(document.get())) == L"null");

    classes.set(L".kova", nullptr, L"kova.document");
    // The extension names a class, and the class holds the command, which starts this program in
    // the role of opener. The shell puts the document's path in place of %1.
    classes.set(LR"(kova.document\shell\open\command)", nullptr, opener.commandLine(L"%1"));
    CHECK(pathOf(getSystem()->getAssociatedExecutable(document.get())) == thisProgram());
    // Created before the document is opened, so that the other process finds it by name. The
    // unique name keeps runs apart.
    const Event opened(name);
    getSystem()->shellOpen(document.get());
    CHECK(opened.wait());
}

TEST_CASE("touch is ready on a built-in or multi-touch digitizer that is ready") {
    // Bit 0x80 must be set together with 0x01 or 0x40. So 0x80 alone fails, 0x41 lacks the first,
    // and 0x8E has neither of the others.
    for (const uint32_t digitizer : {0x81, 0xC0, 0xCF}) CHECK(win32::detail::isTouchReady(digitizer));
    for (const uint32_t digitizer : {0x00, 0x80, 0x41, 0x8E}) CHECK_FALSE(win32::detail::isTouchReady(digitizer));
    if (GetSystemMetrics(94) == 0) CHECK_FALSE(getSystem()->isTouchInputReady());
}

TEST_CASE("the execution state reaches Windows") {
    const struct {
        uint8_t flags;
        // Flag 2 gives 0x80000000, 8 adds 1 and 4 adds 2: 10 = 8 + 2 gives 0x80000001, and 6 = 4 +
        // 2 gives 0x80000002. Flag 1 adds nothing, so 3 gives the same as 2 alone.
        EXECUTION_STATE expected;
    } cases[] = {{10, 0x80000001}, {6, 0x80000002}, {0xFF, 0x80000003}, {3, 0x80000000}};
    for (const auto [flags, expected] : cases) {
        CHECK(getSystem()->setExecutionState(flags));
        // The call returns the state that was set before it, which is the one to check, and clears
        // it for the next row.
        CHECK(SetThreadExecutionState(ES_CONTINUOUS) == expected);
    }
    CHECK(win32::detail::toWindowsExecutionState(1) == 0);
}
