#pragma once

#include <kova/win32/ExceptionCarrier.h>
#include <kova/win32/UniqueHandle.h>

#include <functional>
#include <string>

namespace kova::test {

/// A manual-reset event, for a test's threads to wait on in place of the clock. A named one reaches other processes.
class Event {
public:
    explicit Event(const std::wstring& name = {});

    void set();

    /// Whether the event is set in time. The default is for what must happen, however busy the machine is.
    bool wait(DWORD milliseconds = 60'000) const;

private:
    win32::KernelHandle handle_;
};

/// A plain Windows thread, which the framework knows nothing of. Assertions belong on the main thread, after `join`.
class Thread {
public:
    explicit Thread(std::function<void()> body);
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;
    ~Thread();

    /// Waits for the end, and throws what the body threw.
    void join();

private:
    static unsigned WINAPI enter(void* context);

    std::function<void()> body_;
    win32::ExceptionCarrier failure_;
    win32::KernelHandle handle_;
};

/// Calls `body(index)` on `count` threads that set off together, and waits for them all.
void runTogether(int count, const std::function<void(int)>& body);

}  // namespace kova::test
