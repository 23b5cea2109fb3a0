// The start-up objects of every module and program that links the framework.
#include <kova/core/threading/CMutex.h>
#include <kova/system/win32/CMessageWindow.h>
#include <kova/text/unicode/UnicodeTables.h>

#include <cstdlib>

namespace kova {

namespace {

void releaseWindowClassName() { win32::CMessageWindow::windowClassName.reset(); }

void clearUnicodeTables() { UnicodeTables::clear(); }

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
/// register run after the destructors of those globals, and undo the steps in reverse.
extern "C" [[gnu::constructor(101)]] void kova_startUp() {
    initProcessLock();
    initWindowClassName();
    initUnicodeTables();
}

}  // namespace kova
