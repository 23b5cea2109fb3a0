#pragma once

#include <kova/text/uri/IURI.h>

#include <string>
#include <vector>

namespace kova::win32::detail {

/// The place of one file, folder or link on a disk, which need not exist. Its path is one that Windows takes literally
/// and at any length, so it never comes to mean another item. Every question goes to the disk afresh.
class DiskItem {
public:
    /// The item that Windows would open for this URI's path. It is no item if the path is a pattern, or does not end in
    /// a name: that would be the current folder, the root of its drive or a parent. Throws as `uriToWindowsPath` does.
    explicit DiskItem(const IURI* uri);

    /// False for no item, which neither exists nor is the same as any other.
    explicit operator bool() const { return !path_.empty(); }

    /// The full path, with the long-path prefix. Only that of a drive's root ends with a separator.
    const std::wstring& path() const { return path_; }

    /// The last part of the path, in the spelling that the disk has for it: never a short name.
    std::wstring storedName() const;

    /// No item for a drive's root.
    DiskItem parent() const;
    DiskItem child(std::wstring_view name) const;

    /// Whether a folder could list the item: it is no root, no device such as "NUL", and no stream of a file.
    bool isEntry() const;

    /// Each looks at a link itself.
    bool exists() const;
    bool isFolder() const;
    bool isFolderLink() const;
    bool isReadOnly() const;

    /// What a folder holds, as far as it can be read. A link or junction holds nothing, wherever it leads.
    std::vector<DiskItem> entries() const;

    /// Each follows links. Case, short names and links all give one item several paths, so its identity is compared.
    bool isReachable() const;
    bool isSameAs(const DiskItem& other) const;

    /// Whether `folder` is this item, or one of those that its path leads through.
    bool liesWithin(const DiskItem& folder) const;

private:
    explicit DiskItem(std::wstring path) : path_(std::move(path)) {}

    std::wstring path_;
};

/// Whether Windows would open the very entry whose name the URI ends in. Unlike `arePlainNames` it goes by the whole
/// path, since a long one has the prefix that keeps "name." apart from "name". Throws as `uriToWindowsPath` does.
bool isTakenLiterally(const IURI* uri);

}  // namespace kova::win32::detail
