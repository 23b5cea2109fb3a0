#include <kova/core/errors/CException.h>
#include <kova/storage/paths/win32/detail/Environment.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/WideText.h>

#include <optional>

#include <shlwapi.h>

namespace kova::win32::detail {

namespace {

/// Windows may cut a text or an expansion short at 32,767 units, whatever the size of the buffer.
constexpr DWORD bufferLength = 32'000;

std::optional<std::wstring> getVariable(const std::wstring& name) {
    if (name.empty() || GetEnvironmentVariableW(name.c_str(), nullptr, 0) == 0) return std::nullopt;
    const String value =
        fillText([&](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(name.c_str(), buffer, size); });
    return toWide(value);
}

/// Expands by the rule of Windows: the "%" that ends an unknown name may start the next.
std::wstring expandOneByOne(std::wstring_view text) {
    std::wstring result;
    for (;;) {
        const size_t open = text.find(L'%');
        const size_t close = open == text.npos ? open : text.find(L'%', open + 1);
        if (close == text.npos) return result.append(text);

        if (const auto value = getVariable(std::wstring(text.substr(open + 1, close - open - 1)))) {
            result.append(text.substr(0, open)).append(*value);
            text.remove_prefix(close + 1);
        } else {
            result.append(text.substr(0, close));
            text.remove_prefix(close);
        }
    }
}

}  // namespace

std::wstring expandVariables(const std::wstring& text) {
    if (text.size() >= bufferLength) return expandOneByOne(text);
    std::wstring buffer(bufferLength, L'\0');
    const DWORD needed = ExpandEnvironmentStringsW(text.c_str(), buffer.data(), bufferLength);
    if (needed == 0) throw CError("error expanding environmental string");
    return needed > bufferLength ? expandOneByOne(text) : buffer.c_str();
}

std::wstring unexpandVariables(const std::wstring& path) {
    // The result is the path at most, and one variable's name.
    std::wstring buffer(path.size() + MAX_PATH, L'\0');
    if (!PathUnExpandEnvStringsW(path.c_str(), buffer.data(), static_cast<UINT>(buffer.size()))) {
        throw CError("error unexpanding environmental string");
    }
    return buffer.c_str();
}

}  // namespace kova::win32::detail
