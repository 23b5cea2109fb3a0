// The start-up objects of every module and program that links the framework.
#include <kova/core/threading/CMutex.h>
#include <kova/system/win32/CMessageWindow.h>
#include <kova/text/unicode/UnicodeTables.h>
#include <kova/win32/Api.h>

#include <cstdlib>

#include <module/ThreadLocals.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace __gnu_cxx {
void __freeres();
}

namespace kova {

namespace {

void releaseWindowClassName() { win32::CMessageWindow::windowClassName.reset(); }

void clearUnicodeTables() { UnicodeTables::clear(); }

/// Gives back what the C++ runtime keeps for the whole process, when a DLL unloads. A program keeps it: other threads
/// may still throw while its exit handlers run, and the process ends with it.
void releaseRuntime() {
    if (GetModuleHandleW(nullptr) == reinterpret_cast<HMODULE>(&__ImageBase)) return;
    releaseThreadLocals();
    // The reserve for exceptions thrown when memory runs out.
    __gnu_cxx::__freeres();
}

/// Also creates the mutex factory.
void initProcessLock() { getProcessLock(); }

/// Also creates the global object factory, with the UTF-16 encoding as its first service.
void initWindowClassName() {
    win32::CMessageWindow::windowClassName.emplace(L"kova.win32.CMessageWindow.WindowClass");
    std::atexit(releaseWindowClassName);
}

/// Without the tables every case mapping is the identity, which is no reason to refuse the load.
void initUnicodeTables() {
    UnicodeTables::build();
    std::atexit(clearUnicodeTables);
}

}  // namespace

/// Runs before the constructors of the program's own globals. Exit handlers run newest first, so those that these steps
/// register run after the destructors of those globals, and undo the steps in reverse. The runtime's own state goes
/// last.
extern "C" [[gnu::constructor(101)]] void kova_startUp() {
    std::atexit(releaseRuntime);
    initProcessLock();
    initWindowClassName();
    initUnicodeTables();
}

}  // namespace kova
