#pragma once

#include <kova/storage/filesystem/win32/shell/CItemIDList.h>
#include <kova/text/uri/IURI.h>

#include <cstdint>

#include <shlobj.h>

namespace kova::win32 {

/// One folder of the shell's namespace. A `child` is an item's list relative to the folder, and `open` asks for the
/// icon of an open folder. The shell is called in whatever COM state the calling thread has.
class CShellFolder : public TObject<CShellFolder> {
public:
    /// Binds the folder that an absolute list names: the desktop for a null or empty one. Throws CError if it cannot.
    explicit CShellFolder(const CItemIDList& list);

    const CItemIDList& getItemIDList() const { return list_; }
    /// The folder's list with that of a child after it.
    CItemIDList absoluteListOf(const CItemIDList& child) const;

    /// The folder's items of the kinds that the SHCONTF `flags` name; null if the shell has none to give.
    /// Throws CError if it fails.
    ComPtr<IEnumIDList> enumObjects(HWND window, uint32_t flags) const;

    /// The SFGAO attributes, of which those in `mask` are valid. Throws CError if the shell fails.
    uint32_t getAttributesOf(const CItemIDList& child, uint32_t mask) const;

    /// The name in the form that the SHGDN `flags` choose. Throws CError if the shell fails.
    String getDisplayNameOf(const CItemIDList& child, uint32_t flags) const;

    /// The name of the item's type, or the null string.
    String getTypeName(const CItemIDList& child) const;

    /// The list, relative to this folder, of a name or a path, which may have the long-path prefix.
    /// Throws CError if there is no such item.
    P<CItemIDList> parseDisplayName(HWND window, const String& name) const;

    /// The icon's index in the system image list, or -1.
    int32_t getIconIndex(const CItemIDList& child, bool open) const;

    /// Finds the file that holds the icon, and the index there. Otherwise false, with the null string and -1.
    bool getIconLocation(const CItemIDList& child, bool open, String& file, int32_t& index) const;

    /// The icon's URI, by the first of the shell's ways that gives one; null if none does.
    P<IURI> getIcon(const CItemIDList& child, bool open) const;

    /// The URI of the icon of the item that an absolute list names, or null.
    static P<IURI> getIconOfItemIDList(const CItemIDList& list, bool open);

private:
    CItemIDList list_;
    ComPtr<IShellFolder> folder_;
};

/// The absolute list of a path, or of any other name that the shell parses. Throws CError if there is no such item.
P<CItemIDList> itemIDListOfPath(const String& path);

/// The URI of the icon that the shell shows for a "file" URI, or null. Throws CError if there is no such item, and
/// CURITypeNotSupportedError for another scheme.
P<IURI> getShellIcon(const IURI* uri, bool open);

}  // namespace kova::win32
