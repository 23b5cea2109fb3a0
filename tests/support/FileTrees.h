#pragma once

#include <kova/win32/UniqueHandle.h>
#include <kova/win32/WideText.h>

#include <support/ScratchFolder.h>
#include <support/Test.h>

#include <algorithm>
#include <map>
#include <string>

namespace kova::test {

/// The content of each file by its relative path, in UTF-8 and with slashes. A path that ends with "/" is an empty
/// folder; the other folders go without saying.
using FileTree = std::map<std::string, std::string>;

/// Such a path as a ScratchFolder takes it.
inline std::wstring windowsName(std::string path) {
    std::ranges::replace(path, '/', '\\');
    return win32::toWide(makeUTF8String(path));
}

/// The same tree inside `folder`, which ends with "/".
inline FileTree below(const std::string& folder, const FileTree& tree) {
    FileTree moved;
    for (const auto& [path, content] : tree) moved[folder + path] = content;
    return moved;
}

inline FileTree joined(FileTree first, FileTree second) {
    first.merge(second);
    return first;
}

/// A scratch folder that is filled and inspected as a whole.
class ScratchTree : public ScratchFolder {
public:
    using ScratchFolder::ScratchFolder;
    explicit ScratchTree(const FileTree& tree) { plant(tree); }

    P<IURI> at(const std::string& path) const { return uri(windowsName(path)); }

    void plant(const FileTree& tree) const {
        for (const auto& [path, content] : tree) {
            path.ends_with('/') ? makeFolder(windowsName(path)) : write(windowsName(path), content);
        }
    }

    /// While the handle lives, the file can be read but neither renamed nor deleted.
    win32::FileHandle hold(const std::wstring& name) const {
        return win32::FileHandle(
            CreateFileW(path(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    }

    /// All that is in a folder. It follows links.
    FileTree tree(const std::string& folder = {}) const {
        FileTree found;
        for (const std::wstring& entry : list(windowsName(folder))) {
            const std::string name = utf8(makeWCharString(entry));
            const std::wstring item = windowsName(folder + name);
            if (GetFileAttributesW((L"\\\\?\\" + path(item)).c_str()) & FILE_ATTRIBUTE_DIRECTORY) {
                const FileTree inner = tree(folder + name + "/");
                found.merge(below(name + "/", inner.empty() ? FileTree{{"", ""}} : inner));
            } else {
                found[name] = read(item);
            }
        }
        return found;
    }
};

/// A relative path of folders that alone is longer than MAX_PATH.
inline std::string deepFolders() { return std::string(130, 'd') + "/" + std::string(130, 'e') + "/"; }

/// A tree with the names that URIs and code pages stumble over.
inline FileTree awkwardTree() {
    return {{"50% #1.txt", "one"}, {"a%2Fb %41", "two"}, {"Größe/日本語.txt", "three"}, {"Größe/x.y/empty/", ""}};
}

}  // namespace kova::test

template <>
struct doctest::StringMaker<kova::test::FileTree> {
    static doctest::String convert(const kova::test::FileTree& tree) {
        std::string text;
        for (const auto& [path, content] : tree) text += " " + path + "=" + content.substr(0, 20);
        return ("{" + text + " }").c_str();
    }
};
