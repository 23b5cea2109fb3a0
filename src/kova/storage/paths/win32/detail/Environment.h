#pragma once

#include <string>

// References to environment variables, such as "%SystemRoot%". Both functions throw CError if Windows fails.
namespace kova::win32::detail {

/// The text with the value of each variable that it names, however long either is.
std::wstring expandVariables(const std::wstring& text);

/// The path with a variable in place of its leading folders. Windows fails if it knows none for them.
std::wstring unexpandVariables(const std::wstring& path);

}  // namespace kova::win32::detail
