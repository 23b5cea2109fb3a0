#pragma once

#include <kova/text/uri/CURI.h>
#include <kova/win32/UniqueHandle.h>

#include <support/Test.h>

#include <shlwapi.h>

namespace kova::test {

/// A new registry key of the current user, which goes again with all that is in it.
class ScratchKey {
public:
    ScratchKey() { REQUIRE(RegCreateKeyW(HKEY_CURRENT_USER, path().c_str(), key_.put()) == ERROR_SUCCESS); }
    ~ScratchKey() { SHDeleteKeyW(HKEY_CURRENT_USER, path().c_str()); }

    HKEY get() const { return key_.get(); }

    /// The key's "registry" URI, followed by `rest`.
    P<IURI> uri(const std::wstring& rest = {}) const {
        return CURI::create(makeWCharString(L"registry:HKEY_CURRENT_USER/Software/" + name_ + rest));
    }

private:
    std::wstring path() const { return L"Software\\" + name_; }

    std::wstring name_ = uniqueName(L"scratch");
    win32::RegistryKey key_;
};

}  // namespace kova::test
