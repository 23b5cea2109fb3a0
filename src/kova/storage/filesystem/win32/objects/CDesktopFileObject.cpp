/*
 * Describes the root of the shell's namespace. The constructor asks the shell once for the name
 * and two attributes, and keeps them; icons are fetched at each call, and every attempt to change
 * the item throws.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/win32/objects/CDesktopFileObject.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>

namespace kova::win32 {

CDesktopFileObject::CDesktopFileObject() {
    // An empty list of item IDs stands for the root itself.
    const CItemIDList desktop;
    SHFILEINFOW info = {};
    // With SHGFI_ATTR_SPECIFIED this field is input as well as output: it limits the query to
    // these two attributes, and the answer replaces it.
    info.dwAttributes = SFGAO_HASSUBFOLDER | SFGAO_FILESYSANCESTOR;
    constexpr UINT flags = SHGFI_PIDL | SHGFI_DISPLAYNAME | SHGFI_ATTRIBUTES | SHGFI_ATTR_SPECIFIED;
    if (!SHGetFileInfoW(reinterpret_cast<const wchar_t*>(desktop.get()), 0, &info, sizeof info, flags)) {
        throw CError("Error obtaining information about the shell's root item.");
    }
    name_ = makeWCharString(info.szDisplayName);
    uri_ = itemIDListToShellURI(desktop, true);
    hasSubFolders_ = info.dwAttributes & SFGAO_HASSUBFOLDER;
    hasFileSystemChildren_ = info.dwAttributes & SFGAO_FILESYSANCESTOR;
}

void CDesktopFileObject::setCreationTime(int64_t) { throw CReadOnlyError("desktop"); }

void CDesktopFileObject::setFlags(uint32_t) { throw CReadOnlyError("desktop"); }

P<IURI> CDesktopFileObject::getIcon(bool open) const { return CShellFolder::getIconOfItemIDList(CItemIDList(), open); }

}  // namespace kova::win32
