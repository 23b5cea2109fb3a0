#pragma once

#include <kova/text/string/String.h>
#include <kova/win32/Api.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kova::win32 {

/// The whole text of a call that fills a wide buffer; the null string if it fails. `call(buffer, capacity)` answers as
/// GetCurrentDirectoryW and GetModuleFileNameW do: 0 for failure, the text's length if it fitted with its terminator,
/// and otherwise at least `capacity`.
template <class Call>
String fillText(Call call) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const size_t length = call(buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return null;
        if (length < buffer.size()) return makeWCharString({buffer.data(), length});
        buffer.resize(std::max(length + 1, buffer.size() * 2));
    }
}

/// Runs a call that fills `bytes` and may ask for more room, until it stops asking, and returns its last status.
/// `call(buffer, size)` returns a Windows error code and sets `size` to the bytes it wrote or needs. The first try has
/// the size that `bytes` has, if any; on success `bytes` is cut to `size`.
template <class Call>
DWORD fillBytes(std::vector<uint8_t>& bytes, Call call) {
    if (bytes.empty()) bytes.resize(256);
    for (;;) {
        DWORD size = static_cast<DWORD>(bytes.size());
        const DWORD status = call(bytes.data(), size);
        if (status != ERROR_MORE_DATA && status != ERROR_INSUFFICIENT_BUFFER && status != ERROR_BUFFER_OVERFLOW) {
            bytes.resize(status == ERROR_SUCCESS ? std::min<size_t>(size, bytes.size()) : 0);
            return status;
        }
        bytes.resize(size > bytes.size() ? size : bytes.size() * 2);
    }
}

/// The wide text that `bytes` start with: up to its terminator or, without one, to their end.
inline std::wstring_view textWithin(std::span<const uint8_t> bytes) {
    const std::wstring_view units(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    return units.substr(0, units.find(L'\0'));
}

}  // namespace kova::win32
