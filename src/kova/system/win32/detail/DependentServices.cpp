#include <kova/system/win32/detail/DependentServices.h>
#include <kova/system/win32/detail/ServiceWaiting.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/UniqueHandle.h>

namespace kova::win32::detail {

std::vector<std::wstring> listActiveDependents(SC_HANDLE service) {
    std::vector<uint8_t> bytes;
    DWORD count = 0;
    const DWORD status = fillBytes(bytes, [&](void* buffer, DWORD& size) -> DWORD {
        DWORD needed = 0;
        auto* entries = static_cast<ENUM_SERVICE_STATUSW*>(buffer);
        if (EnumDependentServicesW(service, SERVICE_ACTIVE, entries, size, &needed, &count)) return ERROR_SUCCESS;
        size = needed;
        return GetLastError();
    });

    std::vector<std::wstring> names;
    const auto* entries = reinterpret_cast<const ENUM_SERVICE_STATUSW*>(bytes.data());
    for (DWORD index = 0; status == ERROR_SUCCESS && index < count; ++index) {
        names.emplace_back(entries[index].lpServiceName);
    }
    return names;
}

void stopInOrder(SC_HANDLE manager, const std::vector<std::wstring>& names, uint32_t budgetMs) {
    const uint32_t start = GetTickCount();
    for (const std::wstring& name : names) {
        const ServiceHandle service(OpenServiceW(manager, name.c_str(), SERVICE_STOP | SERVICE_QUERY_STATUS));
        SERVICE_STATUS status;
        if (!service || !ControlService(service.get(), SERVICE_CONTROL_STOP, &status)) return;
        ServiceWatch watch(service.get());
        if (!awaitStopped(watch, {status.dwCurrentState, status.dwWaitHint}, start, budgetMs)) return;
    }
}

}  // namespace kova::win32::detail
