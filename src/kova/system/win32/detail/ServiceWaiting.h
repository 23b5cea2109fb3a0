#pragma once

#include <kova/win32/Api.h>

#include <cstdint>

// How long, and how often, to look at a Windows service whose state is changing.
namespace kova::win32::detail {

struct ServiceStatus {
    uint32_t state = 0;  ///< 0 if it could not be read.
    uint32_t waitHintMs = 0;
    uint32_t error = ERROR_SUCCESS;
};

/// An open service and the clock: all that waiting asks of Windows.
class ServiceWatch {
public:
    explicit ServiceWatch(SC_HANDLE service) : service_(service) {}
    virtual ~ServiceWatch() = default;

    virtual ServiceStatus query();
    virtual uint32_t now() { return GetTickCount(); }
    virtual void sleep(uint32_t milliseconds) { Sleep(milliseconds); }

private:
    SC_HANDLE service_;
};

/// Waits until the service is stopped, running or paused, or cannot be read. When the time, at least a second, is up,
/// the result is the last pending state, with the error ERROR_SERVICE_REQUEST_TIMEOUT.
ServiceStatus awaitSettled(ServiceWatch& watch, uint32_t timeoutMs);

/// Waits for a service that answered a stop request with `status`, until `budgetMs` after the tick count `start` at the
/// latest. Tells whether it has stopped.
bool awaitStopped(ServiceWatch& watch, ServiceStatus status, uint32_t start, uint32_t budgetMs);

}  // namespace kova::win32::detail
