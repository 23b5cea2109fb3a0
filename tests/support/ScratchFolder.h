#pragma once

#include <kova/text/uri/IURI.h>

#include <string>
#include <string_view>
#include <vector>

namespace kova::test {

/// A new folder in the current one, which goes again with all that is in it. It works through plain Windows calls, so
/// a test can use it to prepare files for the framework and to see what became of them.
/// Names are relative to the folder, have backslashes, and may lead beyond MAX_PATH.
class ScratchFolder {
public:
    ScratchFolder();

    /// Takes over one that the test's runner has prepared.
    explicit ScratchFolder(const std::wstring& name);

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    /// The full path of `name`; without one, that of the folder with a trailing backslash.
    std::wstring path(std::wstring_view name = {}) const;

    /// The same as a "file" URI.
    P<IURI> uri(std::wstring_view name = {}) const;

    /// Each also creates the folders on the way.
    void makeFolder(std::wstring_view name) const;
    void write(std::wstring_view name, std::string_view content) const;

    std::string read(std::wstring_view name) const;
    bool exists(std::wstring_view name) const;

    /// The names in a folder, sorted.
    std::vector<std::wstring> list(std::wstring_view name = {}) const;

private:
    std::wstring longPath(std::wstring_view name) const { return L"\\\\?\\" + path(name); }
    void remove(const std::wstring& name) const;

    std::wstring root_;
};

}  // namespace kova::test
