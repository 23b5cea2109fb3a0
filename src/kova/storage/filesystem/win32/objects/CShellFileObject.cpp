/*
 * Presents a child of a shell folder as a file object. `init` collects what the shell knows into a
 * new `Item` and swaps it in as a whole; size and times wait until they are needed. Whether the
 * item has a "file" URI decides the rest: only then can its times be read and its attributes be
 * changed.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/storage/filesystem/win32/objects/CFileSystemFileObject.h>
#include <kova/storage/filesystem/win32/objects/CShellFileObject.h>
#include <kova/storage/filesystem/win32/objects/FileAttributes.h>
#include <kova/storage/filesystem/win32/shell/ShellURIs.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/system/ISystem.h>
#include <kova/win32/WideText.h>

namespace kova::win32 {

namespace {

constexpr uint32_t wantedAttributes =
    SFGAO_FILESYSTEM | SFGAO_FOLDER | SFGAO_FILESYSANCESTOR | SFGAO_BROWSABLE | SFGAO_HIDDEN | SFGAO_READONLY;

P<IURI> fileURIOf(const CShellFolder& folder, const CItemIDList& child, bool isFolder) {
    const String path = folder.getDisplayNameOf(child, SHGDN_FORPARSING);
    // A display name for parsing need not be a path. Null makes `init` fall back to a "shellid"
    // URI.
    if (path->isEmpty() || !isPlainPath(WideText(path).view())) return nullptr;
    return pathToURI(isFolder ? asFolderPath(path) : path);
}

}  // namespace

CShellFileObject::CShellFileObject(CShellFolder* folder, const CItemIDList& child) {
    // `init` itself rejects a null folder, so the unfilled state has to be allowed for here.
    if (folder) init(folder, child);
}

bool CShellFileObject::init(CShellFolder* folder, const CItemIDList& child) {
    Item item;
    item.folder = requireNotNull(folder, "folder", "CShellFileObject::init");
    item.child = child;

    // The shell may report more attributes than it was asked for. Without the second mask, an
    // unrelated one could make the result of `init` true.
    const uint32_t attributes = folder->getAttributesOf(child, wantedAttributes) & wantedAttributes;
    // The shell can browse some files, such as archives, as it does folders.
    const bool isFolder = (attributes & (SFGAO_FOLDER | SFGAO_BROWSABLE)) == SFGAO_FOLDER;
    // An archive with both SFGAO_FOLDER and SFGAO_BROWSABLE differs from SFGAO_FOLDER alone, so it
    // counts as a file.
    item.kind = isFolder ? FolderKind : FileKind;
    item.hasFileSystemChildren = isFolder && (attributes & SFGAO_FILESYSANCESTOR);
    if (attributes & SFGAO_HIDDEN) item.flags |= FileHidden;
    if (attributes & SFGAO_READONLY) item.flags |= FileReadOnly;

    item.name = folder->getDisplayNameOf(child, SHGDN_INFOLDER);
    const P<IURI> file = attributes & SFGAO_FILESYSTEM ? fileURIOf(*folder, child, isFolder) : nullptr;
    item.hasPath = static_cast<bool>(file);
    item.uri = file ? file : itemIDListToShellURI(folder->absoluteListOf(child), isFolder);

    // Nothing of the object changes before this point, so an exception from the shell leaves the
    // former item whole. The move also drops the former item's cached file data and icons.
    item_ = std::move(item);
    // Even when this is false the object already describes the new child. `CShellFolderCursor`
    // takes it as the sign to try the next item.
    return attributes != 0;
}

void CShellFileObject::setCreationTime(int64_t time) {
    setFileCreationTime(requireFileURI(), time);
    // Data not yet loaded needs no update, as the first read will find the new time on the disk.
    if (item_.fileData) item_.fileData->creationTime = time;
}

void CShellFileObject::setFlags(uint32_t flags) {
    setFileFlags(requireFileURI(), flags);
    // Reached only if the change succeeded, so a failure leaves the known flags as they were.
    item_.flags = flags;
}

P<IURI> CShellFileObject::getIcon(bool open) const {
    if (!item_.folder) return nullptr;
    return item_.icons.get(open, [&] { return item_.folder->getIcon(item_.child, open); });
}

String CShellFileObject::getTypeDescription() const {
    return item_.folder ? item_.folder->getTypeName(item_.child) : null;
}

const CShellFileObject::FileData& CShellFileObject::getFileData() const {
    static constexpr FileData unknown;
    // Items without a path, such as virtual folders, report unknown values instead of throwing.
    if (!item_.hasPath) return unknown;
    if (!item_.fileData) {
        const CFileSystemFileObject file(item_.uri.get());
        // One lookup supplies all four values. They stay until `init` or `clear` replaces the
        // item, so later changes on the disk go unnoticed.
        item_.fileData = {file.getSize(), file.getLastAccessTime(), file.getLastWriteTime(), file.getCreationTime()};
    }
    return *item_.fileData;
}

const IURI* CShellFileObject::requireFileURI() const {
    // An unfilled object has no URI to name in the error, so its own text serves instead.
    if (!item_.hasPath) throw CReadOnlyError(item_.uri ? item_.uri->toString() : toString());
    return item_.uri.get();
}

}  // namespace kova::win32
