#include <kova/system/win32/CService.h>
#include <kova/system/win32/detail/DependentServices.h>
#include <kova/system/win32/detail/ServiceWaiting.h>
#include <kova/text/format/CStringFormat.h>
#include <kova/win32/WideText.h>

namespace kova::win32 {

namespace {

constexpr uint32_t patienceMs = 30'000;

void fill(CStringFormat& line, const String& text) { line.doString(text); }
void fill(CStringFormat& line, uint32_t number) { line.doInt(number); }

template <class... Values>
void log(const char* format, const Values&... values) {
    CStringFormat line(format);
    (fill(line, values), ...);
    OutputDebugStringW(WideText(line.toString()));
}

}  // namespace

bool CService::Start() {
    const uint32_t before = getState(true, patienceMs);
    if (before == SERVICE_RUNNING) return true;
    if (before == SERVICE_PAUSED && !Stop()) return false;

    const auto [manager, service] = connectForControl();
    const uint32_t state = service ? GetRealServiceState(service.get(), true, patienceMs) : 0;
    if (state == 0) return false;
    if (state != SERVICE_STOPPED) {
        lastError_ = ERROR_SERVICE_ALREADY_RUNNING;
        log("CService::Start (%s) -> service already running\n", name_);
        return false;
    }
    if (!StartServiceW(service.get(), 0, nullptr)) {
        lastError_ = GetLastError();
        log("CService::Start (%s) -> can not start (%d)\n", name_, lastError_);
        return false;
    }
    return awaitState(service.get(), SERVICE_RUNNING, "CService::Start (%s) -> success\n",
                      "CService::Start (%s) -> start wait timeout\n");
}

bool CService::Stop() {
    if (getState(true, patienceMs) == SERVICE_STOPPED) return true;

    const auto [manager, service] = connectForControl();
    if (!service) return false;
    detail::stopInOrder(manager.get(), detail::listActiveDependents(service.get()), patienceMs);
    if (SERVICE_STATUS status; !ControlService(service.get(), SERVICE_CONTROL_STOP, &status)) {
        lastError_ = GetLastError();
        log("CService::Stop (%s) -> can not stop (%d)\n", name_, lastError_);
        return false;
    }
    return awaitState(service.get(), SERVICE_STOPPED, "CService::Stop (%s) -> success\n",
                      "CService::Stop (%s) -> stop wait timeout\n");
}

uint32_t CService::getState(bool wait, uint32_t timeoutMs) {
    const auto [manager, service] = connect("getState", SC_MANAGER_CONNECT, SERVICE_QUERY_STATUS);
    if (!service) return 0;
    const uint32_t state = GetRealServiceState(service.get(), !wait, timeoutMs);
    log("CService::getState (%s) -> Returned: %d\n", name_, state);
    return state;
}

TriState CService::isRunning() {
    const uint32_t state = getState();
    return state == 0 ? TriStateUnknown : state == SERVICE_STOPPED ? TriStateNo : TriStateYes;
}

TriState CService::isStopped() {
    const uint32_t state = getState();
    return state == 0 ? TriStateUnknown : state == SERVICE_STOPPED ? TriStateYes : TriStateNo;
}

uint32_t CService::GetRealServiceState(SC_HANDLE service, bool noWait, uint32_t timeoutMs) {
    if (!service || service == INVALID_HANDLE_VALUE) {
        lastError_ = ERROR_INVALID_HANDLE;
        log("CService::GetRealServiceState -> invalid service handle\n");
        return 0;
    }
    detail::ServiceWatch watch(service);
    const detail::ServiceStatus status = noWait ? watch.query() : detail::awaitSettled(watch, timeoutMs);
    if (status.error != ERROR_SUCCESS) {
        lastError_ = status.error;
        log(status.state == 0 ? "CService::GetRealServiceState -> QueryServiceStatusEx failed (%d)\n"
                              : "CService::GetRealServiceState -> QueryServiceStatusEx timed out (%d)\n",
            lastError_);
    }
    return status.state;
}

CService::Connection CService::connect(const char* caller, DWORD managerAccess, DWORD serviceAccess) {
    const WideText name(name_);
    Connection connection;
    connection.manager.reset(OpenSCManagerW(nullptr, nullptr, managerAccess));
    if (connection.manager) connection.service.reset(OpenServiceW(connection.manager.get(), name, serviceAccess));
    if (!connection.service) {
        lastError_ = GetLastError();
        log(connection.manager ? "CService::%s -> OpenService failed (%d)\n"
                               : "CService::%s -> OpenSCManager failed (%d)\n",
            caller, lastError_);
    }
    return connection;
}

/// The log lines name `Start`, also when `Stop` is the caller.
CService::Connection CService::connectForControl() {
    return connect("Start", SC_MANAGER_ALL_ACCESS, SERVICE_ALL_ACCESS);
}

bool CService::awaitState(SC_HANDLE service, uint32_t state, const char* successLine, const char* timeoutLine) {
    const bool reached = GetRealServiceState(service, false, patienceMs) == state;
    if (!reached) lastError_ = ERROR_SERVICE_REQUEST_TIMEOUT;
    log(reached ? successLine : timeoutLine, name_);
    return reached;
}

}  // namespace kova::win32
