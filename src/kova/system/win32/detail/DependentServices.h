#pragma once

#include <kova/win32/Api.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kova::win32::detail {

/// The names of the running services that need `service`, in the order to stop them in; none if Windows fails.
std::vector<std::wstring> listActiveDependents(SC_HANDLE service);

/// Stops each service and waits for it, with one budget for all. The first that does not stop ends the round.
void stopInOrder(SC_HANDLE manager, const std::vector<std::wstring>& names, uint32_t budgetMs);

}  // namespace kova::win32::detail
