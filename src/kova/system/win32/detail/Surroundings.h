#pragma once

#include <kova/system/ISystem.h>
#include <kova/win32/Api.h>

#include <functional>

// The process, its user and its machine. ISystem has the contracts.
namespace kova::win32::detail {

/// As `fillText`, but a failure throws Windows' error.
String queryText(const std::function<DWORD(wchar_t* buffer, DWORD capacity)>& call);

String queryCurrentPath();
String queryWindowsPath();
P<IURI> queryExecutableURI();
String queryUserName();
MemoryStatus queryMemoryStatus();
int32_t countProcessors();

}  // namespace kova::win32::detail
