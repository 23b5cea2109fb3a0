#include <kova/system/win32/CService.h>
#include <kova/system/win32/detail/DependentServices.h>
#include <kova/system/win32/detail/ServiceWaiting.h>

#include <support/ChildProcess.h>
#include <support/Test.h>

#include <vector>

using namespace kova;
using namespace kova::test;
using win32::CService;
using win32::ServiceHandle;
using win32::detail::ServiceStatus;

namespace {

// This program as a service. Its argument says if it "pauses" when started, or "refuses" or "ignores" a stop.
std::wstring temper;
SERVICE_STATUS_HANDLE statusHandle;

void report(DWORD state) {
    const DWORD accepted = temper == L"refuses" ? 0 : SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_PAUSE_CONTINUE;
    SERVICE_STATUS status{SERVICE_WIN32_OWN_PROCESS, state, accepted, 0, 0, 0, 0};
    SetServiceStatus(statusHandle, &status);
}

void WINAPI onControl(DWORD control) {
    if (control == SERVICE_CONTROL_STOP && temper != L"ignores") report(SERVICE_STOPPED);
    if (control == SERVICE_CONTROL_PAUSE) report(SERVICE_PAUSED);
    if (control == SERVICE_CONTROL_CONTINUE) report(SERVICE_CONTINUE_PENDING);
}

void WINAPI serviceMain(DWORD, wchar_t** arguments) {
    statusHandle = RegisterServiceCtrlHandlerW(arguments[0], onControl);
    if (temper != L"pauses") return report(SERVICE_RUNNING);
    // Long enough for StartServiceW to have returned.
    report(SERVICE_START_PENDING);
    Sleep(2500);
    report(SERVICE_PAUSED);
}

const Role serving(L"serve", [](const std::wstring& argument) {
    temper = argument;
    wchar_t noName[] = L"";
    const SERVICE_TABLE_ENTRYW table[] = {{noName, serviceMain}, {}};
    StartServiceCtrlDispatcherW(table);
    // The answer to the stop request may still be on its way.
    Sleep(2000);
    return 0;
});

class InstalledService {
public:
    explicit InstalledService(const std::wstring& commandLine = serving.commandLine())
        : handle_(CreateServiceW(manager.get(), name.c_str(), nullptr, SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS,
                                 SERVICE_DEMAND_START, SERVICE_ERROR_IGNORE, commandLine.c_str(), nullptr, nullptr,
                                 nullptr, nullptr, nullptr)) {
        REQUIRE(handle_.get());
    }

    ~InstalledService() {
        SERVICE_STATUS_PROCESS status{};
        DWORD size = 0;
        QueryServiceStatusEx(handle_.get(), SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status), sizeof status,
                             &size);
        if (status.dwCurrentState != SERVICE_STOPPED) {
            TerminateProcess(win32::KernelHandle(OpenProcess(PROCESS_TERMINATE, FALSE, status.dwProcessId)).get(), 0);
        }
        DeleteService(handle_.get());
    }

    void send(DWORD control) const {
        SERVICE_STATUS status;
        REQUIRE(ControlService(handle_.get(), control, &status));
    }

    const ServiceHandle manager{OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS)};
    const std::wstring name = uniqueName(L"kova-test");
    CService controller{makeWCharString(name)};

private:
    ServiceHandle handle_;
};

/// Collects the lines that this process writes for a debugger.
class DebuggerOutput {
public:
    DebuggerOutput() { text_.clear(); }
    ~DebuggerOutput() { RemoveVectoredExceptionHandler(handler_); }

    /// The lines since the last call, with "NAME" for the name of the service.
    std::string take(const std::wstring& name) {
        return utf8(makeUTF8String(std::exchange(text_, "")).replace(makeWCharString(name), "NAME"));
    }

private:
    static LONG WINAPI collect(EXCEPTION_POINTERS* raised) {
        const EXCEPTION_RECORD& record = *raised->ExceptionRecord;
        if (record.ExceptionCode == static_cast<DWORD>(DBG_PRINTEXCEPTION_C)) {
            text_ += reinterpret_cast<const char*>(record.ExceptionInformation[1]);
            return EXCEPTION_CONTINUE_EXECUTION;
        }
        return EXCEPTION_CONTINUE_SEARCH;
    }

    static inline std::string text_;
    void* handler_ = AddVectoredExceptionHandler(TRUE, collect);
};

/// Answers with the states in turn, and then with the last; its clock moves only by sleeping, and wraps early.
struct ScriptedWatch : win32::detail::ServiceWatch {
    ScriptedWatch(std::vector<uint32_t> states, uint32_t hintMs)
        : ServiceWatch(nullptr), states(std::move(states)), hintMs(hintMs) {}

    ServiceStatus query() override {
        const uint32_t state = states[std::min(queries++, states.size() - 1)];
        return {state, hintMs, state == 0 ? ERROR_ACCESS_DENIED : 0u};
    }
    uint32_t now() override { return start + slept; }
    void sleep(uint32_t milliseconds) override {
        REQUIRE(milliseconds > 0);
        slept += milliseconds;
    }

    static constexpr uint32_t start = 0xFFFFFF00;
    std::vector<uint32_t> states;
    uint32_t hintMs;
    size_t queries = 0;
    uint32_t slept = 0;
};

constexpr uint32_t stopped = 1, starting = 2, stopping = 3, running = 4, pausing = 6, paused = 7;

}  // namespace

TEST_CASE("a pending state is polled at a tenth of its hint, between one and ten seconds, until the time is up") {
    const struct {
        std::vector<uint32_t> states;
        uint32_t hintMs, timeoutMs, state, error, slept;
    } cases[] = {
        {{stopped}, 0, 30'000, stopped, 0, 0},
        {{0}, 0, 30'000, 0, ERROR_ACCESS_DENIED, 0},
        {{starting, starting, running}, 0, 30'000, running, 0, 2000},
        {{pausing, paused}, 25'000, 30'000, paused, 0, 2500},
        {{stopping, stopped}, 0xFFFFFFFF, 30'000, stopped, 0, 10'000},
        {{starting}, 0, 30'000, starting, 1053, 31'000},
        {{starting}, 0, 0, starting, 1053, 2000},
        {{starting, running}, 20'000, 0, starting, 1053, 2000},
        {{starting, 0}, 20'000, 0, 0, ERROR_ACCESS_DENIED, 2000},
    };
    for (const auto& row : cases) {
        CAPTURE(&row - cases);
        ScriptedWatch watch(row.states, row.hintMs);
        const ServiceStatus status = awaitSettled(watch, row.timeoutMs);
        CHECK(status.state == row.state);
        CHECK(status.error == row.error);
        CHECK(watch.slept == row.slept);
    }
}

TEST_CASE("waiting for a dependent service neither spins nor outlasts the budget") {
    const struct {
        std::vector<uint32_t> states;
        uint32_t hintMs, spentMs;
        bool stops;
        uint32_t slept;
    } cases[] = {
        {{stopped}, 5000, 0, true, 0},
        {{stopping, stopping, stopped}, 5000, 0, true, 10'000},
        {{stopping, stopped}, 0xFFFFFFFF, 0, true, 30'000},
        {{stopping}, 0, 0, false, 30'000},
        {{stopping}, 7000, 20'000, false, 10'000},
        {{stopping}, 7000, 31'000, false, 0},
        {{stopping, 0}, 7000, 0, false, 7000},
    };
    for (const auto& row : cases) {
        CAPTURE(&row - cases);
        ScriptedWatch watch(row.states, row.hintMs);
        CHECK(awaitStopped(watch, watch.query(), watch.start - row.spentMs, 30'000) == row.stops);
        CHECK(watch.slept == row.slept);
    }
}

TEST_CASE("a real service is started and stopped, and a paused one started afresh") {
    InstalledService service;
    CService& controller = service.controller;
    DebuggerOutput output;
    CHECK(controller.Stop());
    CHECK(controller.Start());
    CHECK(controller.Start());
    CHECK(output.take(service.name) == "CService::getState (NAME) -> Returned: 1\n"
                                       "CService::getState (NAME) -> Returned: 1\n"
                                       "CService::Start (NAME) -> success\n"
                                       "CService::getState (NAME) -> Returned: 4\n");

    service.send(SERVICE_CONTROL_PAUSE);
    CHECK(controller.isRunning() == win32::TriStateYes);
    CHECK(controller.isStopped() == win32::TriStateNo);
    output.take(service.name);
    CHECK(controller.Start());
    CHECK(controller.Stop());
    CHECK(output.take(service.name) == "CService::getState (NAME) -> Returned: 7\n"
                                       "CService::getState (NAME) -> Returned: 7\n"
                                       "CService::Stop (NAME) -> success\n"
                                       "CService::Start (NAME) -> success\n"
                                       "CService::getState (NAME) -> Returned: 4\n"
                                       "CService::Stop (NAME) -> success\n");
    CHECK(controller.isRunning() == win32::TriStateNo);
    CHECK(controller.isStopped() == win32::TriStateYes);
    CHECK(controller.getLastError() == 0);
}

TEST_CASE("a service that does not do as it is told shows in the result, the last error and the debugger") {
    DebuggerOutput output;
    const auto check = [&](InstalledService& service, uint32_t error, const std::string& line) {
        CHECK(service.controller.getLastError() == error);
        const std::string lines = output.take(service.name);
        CAPTURE(lines);
        CHECK(lines.find(line) != lines.npos);
    };

    SUBCASE("it has no program") {
        InstalledService service(LR"(C:\missing.exe)");
        CHECK_FALSE(service.controller.Start());
        check(service, ERROR_FILE_NOT_FOUND, "CService::Start (NAME) -> can not start (2)\n");
    }
    SUBCASE("it settles in another state") {
        InstalledService service(serving.commandLine(L"pauses"));
        CHECK_FALSE(service.controller.Start());
        check(service, 1053, "CService::Start (NAME) -> start wait timeout\n");
    }
    SUBCASE("it refuses to stop") {
        InstalledService service(serving.commandLine(L"refuses"));
        REQUIRE(service.controller.Start());
        CHECK_FALSE(service.controller.Stop());
        check(service, ERROR_INVALID_SERVICE_CONTROL, "CService::Stop (NAME) -> can not stop (1052)\n");
    }
    SUBCASE("it goes on running") {
        InstalledService service(serving.commandLine(L"ignores"));
        REQUIRE(service.controller.Start());
        CHECK_FALSE(service.controller.Stop());
        check(service, 1053, "CService::Stop (NAME) -> stop wait timeout\n");
    }
    SUBCASE("it stays pending") {
        InstalledService service;
        REQUIRE(service.controller.Start());
        service.send(SERVICE_CONTROL_CONTINUE);
        CHECK(service.controller.getState(true, 0) == SERVICE_CONTINUE_PENDING);
        check(service, 1053, "CService::GetRealServiceState -> QueryServiceStatusEx timed out (1053)\n");
    }
}

TEST_CASE("a service that cannot be opened or read has no state") {
    const std::wstring name = uniqueName(L"missing");
    CService controller(makeWCharString(name));
    DebuggerOutput output;
    CHECK(controller.isRunning() == win32::TriStateUnknown);
    CHECK(controller.isStopped() == win32::TriStateUnknown);
    CHECK_FALSE(controller.Start());
    output.take(name);
    CHECK_FALSE(controller.Stop());
    CHECK(controller.getLastError() == ERROR_SERVICE_DOES_NOT_EXIST);

    const ServiceHandle noService(OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT));
    CHECK(controller.GetRealServiceState(nullptr, true, 0) == 0);
    CHECK(controller.GetRealServiceState(noService.get(), true, 0) == 0);
    CHECK(controller.getLastError() == ERROR_INVALID_HANDLE);
    CHECK(output.take(name) == "CService::getState -> OpenService failed (1060)\n"
                               "CService::Start -> OpenService failed (1060)\n"
                               "CService::GetRealServiceState -> invalid service handle\n"
                               "CService::GetRealServiceState -> QueryServiceStatusEx failed (6)\n");
}

TEST_CASE("dependent services are stopped in order, up to the first that fails") {
    InstalledService first, last;
    REQUIRE(first.controller.Start());
    REQUIRE(last.controller.Start());
    win32::detail::stopInOrder(first.manager.get(), {first.name, L"missing", last.name}, 30'000);
    CHECK(first.controller.getState() == SERVICE_STOPPED);
    CHECK(last.controller.getState() == SERVICE_RUNNING);
    CHECK(last.controller.Stop());
}
