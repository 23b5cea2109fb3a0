#include <kova/system/win32/detail/ServiceWaiting.h>

#include <algorithm>

namespace kova::win32::detail {

namespace {

constexpr uint32_t second = 1000;

/// For a service that gives no wait hint, or a tiny one.
constexpr uint32_t shortestSleepMs = 100;

bool isPending(uint32_t state) {
    return state != 0 && state != SERVICE_STOPPED && state != SERVICE_RUNNING && state != SERVICE_PAUSED;
}

}  // namespace

ServiceStatus ServiceWatch::query() {
    SERVICE_STATUS_PROCESS status{};
    DWORD needed = 0;
    if (!QueryServiceStatusEx(service_, SC_STATUS_PROCESS_INFO, reinterpret_cast<BYTE*>(&status), sizeof status,
                              &needed)) {
        return {.error = GetLastError()};
    }
    return {status.dwCurrentState, status.dwWaitHint};
}

ServiceStatus awaitSettled(ServiceWatch& watch, uint32_t timeoutMs) {
    const uint32_t start = watch.now();
    ServiceStatus status = watch.query();
    while (isPending(status.state)) {
        watch.sleep(std::clamp(status.waitHintMs / 10, second, 10 * second));
        const ServiceStatus next = watch.query();
        if (next.state != 0 && watch.now() - start > std::max(timeoutMs, second)) {
            return {.state = status.state, .error = ERROR_SERVICE_REQUEST_TIMEOUT};
        }
        status = next;
    }
    return status;
}

bool awaitStopped(ServiceWatch& watch, ServiceStatus status, uint32_t start, uint32_t budgetMs) {
    for (; status.state != SERVICE_STOPPED; status = watch.query()) {
        const uint32_t spent = watch.now() - start;
        if (status.state == 0 || spent >= budgetMs) return false;
        watch.sleep(std::min(std::max(status.waitHintMs, shortestSleepMs), budgetMs - spent));
    }
    return true;
}

}  // namespace kova::win32::detail
