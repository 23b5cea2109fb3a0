#pragma once

#include <support/ScratchKey.h>

namespace kova::test {

/// While it lives, one of the registry's root keys is a new, empty key for this process alone.
class RedirectedKey {
public:
    explicit RedirectedKey(HKEY root) : root_(root) {
        REQUIRE(RegOverridePredefKey(root_, key_.get()) == ERROR_SUCCESS);
    }
    ~RedirectedKey() { RegOverridePredefKey(root_, nullptr); }

    /// Each also creates the keys on the way.
    void set(const std::wstring& subKey, const wchar_t* name, const std::wstring& text) const {
        const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        REQUIRE(SHSetValueW(key_.get(), subKey.c_str(), name, REG_SZ, text.c_str(), size) == ERROR_SUCCESS);
    }
    void set(const std::wstring& subKey, const wchar_t* name, DWORD number) const {
        REQUIRE(SHSetValueW(key_.get(), subKey.c_str(), name, REG_DWORD, &number, sizeof number) == ERROR_SUCCESS);
    }

private:
    HKEY root_;
    ScratchKey key_;
};

}  // namespace kova::test
