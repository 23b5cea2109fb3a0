#include <kova/core/errors/CException.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/storage/valuestores/win32/CRegistryValueStore.h>
#include <kova/system/win32/detail/SpecialFolders.h>

#include <shlobj.h>

namespace kova::win32::detail {

namespace {

/// A kind that is not known stands for the documents.
int toCsidl(int32_t kind) {
    switch (kind) {
    case FolderMusic: return CSIDL_MYMUSIC;
    case FolderVideos: return CSIDL_MYVIDEO;
    case FolderPictures: return CSIDL_MYPICTURES;
    case FolderStartup: return CSIDL_STARTUP;
    case FolderCommonPictures: return CSIDL_COMMON_PICTURES;
    case FolderCommonVideos: return CSIDL_COMMON_VIDEO;
    case FolderCommonMusic: return CSIDL_COMMON_MUSIC;
    case FolderProfile: return CSIDL_PROFILE;
    case FolderNetwork: return CSIDL_NETWORK;
    case FolderComputer: return CSIDL_DRIVES;
    default: return CSIDL_PERSONAL;
    }
}

/// The null string if the value cannot be read.
String readRegistryString(HKEY base, const String& subKey, const String& valueName) {
    try {
        return CRegistryValueStore(base, subKey, AccessRead).getString(valueName, null, nullptr);
    } catch (const CException&) {
        return null;
    }
}

/// Where Explorer last saw a folder; the null string if it has noted nothing.
String readNotedPath(const wchar_t* name) {
    return readRegistryString(HKEY_CURRENT_USER, LR"(Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)",
                              name);
}

P<IURI> findNotedFolder(const wchar_t* name) {
    const String path = readNotedPath(name);
    return path->isNull() ? nullptr : folderPathToURI(path);
}

P<IURI> getFirstFixedDrive() {
    const DWORD drives = GetLogicalDrives();
    for (wchar_t root[] = L"C:\\"; root[0] <= L'Z'; ++root[0]) {
        if (drives >> (root[0] - L'A') & 1 && GetDriveTypeW(root) == DRIVE_FIXED) return windowsPathToURI(root);
    }
    return nullptr;
}

/// Null on NT, where not every user may write to the root of a drive.
P<IURI> findLastResort(const IWin32System& system) { return system.isNT() ? nullptr : getFirstFixedDrive(); }

}  // namespace

P<IURI> folderPathToURI(const String& path) { return windowsPathToURI(asFolderPath(path)); }

P<IURI> findLocalAppDataFolder(const IWin32System& system) {
    if (P<IURI> folder = system.getSpecialFolderPath(CSIDL_LOCAL_APPDATA)) return folder;
    String path = readNotedPath(L"Local AppData");
    if (path->isNull()) path = readNotedPath(L"AppData");
    return path->isEmpty() ? findLastResort(system) : folderPathToURI(path);
}

P<IURI> findDesktopFolder(const IWin32System& system) {
    const P<IURI> folder = system.getSpecialFolderPath(CSIDL_DESKTOPDIRECTORY);
    return folder ? folder : findNotedFolder(L"Desktop");
}

P<IURI> findSpecialFolder(const IWin32System& system, int32_t kind) {
    const int csidl = toCsidl(kind);
    P<IURI> folder = system.getSpecialFolderPath(csidl);
    if (!folder && csidl != CSIDL_PERSONAL) folder = system.getSpecialFolderPath(CSIDL_PERSONAL);
    if (!folder) folder = findNotedFolder(L"Personal");
    return folder ? folder : findLastResort(system);
}

P<IURI> findSpecialFolderShellURI(const IWin32System& system, int32_t kind) {
    const int csidl = kind == FolderNetwork || kind == FolderComputer ? CSIDL_PERSONAL : toCsidl(kind);
    const P<IURI> folder =
        kind == FolderCommonMusic ? system.getSpecialFolderPath(csidl) : specialFolderToShellURI(csidl);
    return folder || csidl == CSIDL_PERSONAL ? folder : specialFolderToShellURI(CSIDL_PERSONAL);
}

}  // namespace kova::win32::detail
