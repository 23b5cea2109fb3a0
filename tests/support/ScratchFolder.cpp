/*
 * Works on files by names relative to one root folder, which the destructor deletes with all its
 * content. Writing a file first creates the folders on its way, and deletion lists a folder and
 * calls itself for each entry. Most failures throw with the Windows error code, but those during
 * deletion are ignored.
 */
#include <kova/win32/UniqueHandle.h>

#include <support/ScratchFolder.h>
#include <support/URIs.h>

#include <algorithm>
#include <stdexcept>

namespace kova::test {

namespace {

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

void require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(std::string(what) + " failed: " + std::to_string(GetLastError()));
}

// An empty name stays empty, since it stands for the root: "a" becomes "a\", while "a\" and "" are
// unchanged.
std::wstring asFolder(std::wstring_view name) {
    return std::wstring(name) + (name.empty() || name.ends_with(L'\\') ? L"" : L"\\");
}

std::wstring createUniqueFolder() {
    const std::wstring name = uniqueName(L"scratch");
    require(CreateDirectoryW(name.c_str(), nullptr), "creating a scratch folder");
    return name;
}

}  // namespace

ScratchFolder::ScratchFolder() : ScratchFolder(createUniqueFolder()) {}

// The path is made absolute, so a later change of the current directory does not move the root.
// The folder itself is not created here.
ScratchFolder::ScratchFolder(const std::wstring& name) {
    wchar_t fullPath[MAX_PATH];
    require(GetFullPathNameW(name.c_str(), MAX_PATH, fullPath, nullptr), "naming a scratch folder");
    root_ = asFolder(fullPath);
}

ScratchFolder::~ScratchFolder() { remove({}); }

std::wstring ScratchFolder::path(std::wstring_view name) const { return root_ + std::wstring(name); }

P<IURI> ScratchFolder::uri(std::wstring_view name) const { return uriOf(path(name)); }

void ScratchFolder::makeFolder(std::wstring_view name) const {
    const std::wstring folder = asFolder(name);
    // Creates each folder from the outside in: for "a\b" first "a", then "a\b". A failure is
    // ignored because the folder may already exist; the check after the loop decides.
    for (size_t end = 0; (end = folder.find(L'\\', end)) != std::wstring::npos; ++end) {
        CreateDirectoryW(longPath(folder.substr(0, end)).c_str(), nullptr);
    }
    require(exists(name), "creating a folder");
}

void ScratchFolder::write(std::wstring_view name, std::string_view content) const {
    // Without a backslash, `rfind` gives npos, and npos + 1 is 0, so the folder name is empty and
    // only the root's existence is checked.
    makeFolder(name.substr(0, name.rfind(L'\\') + 1));
    const win32::FileHandle file(
        CreateFileW(longPath(name).c_str(), GENERIC_WRITE, shareAll, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    require(file && WriteFile(file.get(), content.data(), content.size(), &written, nullptr), "writing a file");
}

std::string ScratchFolder::read(std::wstring_view name) const {
    const win32::FileHandle file(
        CreateFileW(longPath(name).c_str(), GENERIC_READ, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    require(bool(file), "opening a file");
    std::string content(GetFileSize(file.get(), nullptr), '\0');
    DWORD count = 0;
    require(ReadFile(file.get(), content.data(), content.size(), &count, nullptr), "reading a file");
    return content;
}

bool ScratchFolder::exists(std::wstring_view name) const {
    return GetFileAttributesW(longPath(name).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A folder that cannot be searched gives an empty list. Sorting makes the result independent of
// the file system's order.
std::vector<std::wstring> ScratchFolder::list(std::wstring_view name) const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW entry;
    const win32::FindHandle search(FindFirstFileW(longPath(asFolder(name) + L"*").c_str(), &entry));
    for (bool more = bool(search); more; more = FindNextFileW(search.get(), &entry)) {
        const std::wstring_view found = entry.cFileName;
        if (found != L"." && found != L"..") names.emplace_back(found);
    }
    std::ranges::sort(names);
    return names;
}

void ScratchFolder::remove(const std::wstring& name) const {
    const std::wstring item = longPath(name);
    const DWORD attributes = GetFileAttributesW(item.c_str());
    // A link is deleted itself, without touching what it points to. For a missing item the
    // attributes have every bit set, so this block is skipped too.
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        // A read-only file could not be deleted.
        SetFileAttributesW(item.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            // `list` has closed its search handle before the first deletion; an open one could
            // keep the folder from going away.
            for (const std::wstring& entry : list(name)) remove(asFolder(name) + entry);
        }
    }
    // DeleteFileW refuses folders and links to folders, which then go to RemoveDirectoryW.
    if (!DeleteFileW(item.c_str())) RemoveDirectoryW(item.c_str());
}

}  // namespace kova::test
