#pragma once

#include <kova/win32/Api.h>
#include <kova/win32/WideText.h>

#include <string>

#include <shlwapi.h>

namespace kova::win32 {

/// One text of the association of an extension or a file, however long; the null string if Windows has none.
inline String queryAssociation(ASSOCF flags, ASSOCSTR what, const String& subject, const wchar_t* verb = nullptr) {
    std::wstring text;
    for (DWORD size = MAX_PATH; size > text.size();) {
        text.resize(size);
        const HRESULT result =
            AssocQueryStringW(flags | ASSOCF_NOTRUNCATE, what, WideText(subject), verb, text.data(), &size);
        if (result == S_OK) return makeWCharString(text.c_str());
        if (result != E_POINTER) break;
    }
    return null;
}

}  // namespace kova::win32
