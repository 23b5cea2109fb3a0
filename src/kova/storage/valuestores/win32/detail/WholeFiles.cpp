#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/storage/valuestores/win32/detail/WholeFiles.h>
#include <kova/text/format/Numbers.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/Attributes.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/Status.h>
#include <kova/win32/SystemLibrary.h>
#include <kova/win32/UniqueHandle.h>
#include <kova/win32/WideText.h>

#include <limits>

namespace kova::win32::detail {

namespace {

/// A file in both forms: streams and errors take its URI, and Windows its path.
struct File {
    explicit File(const IURI* location) : uri(location), path(uriToWindowsPath(location)) {}

    void check(BOOL succeeded) const {
        if (!succeeded) throwFileError(GetLastError(), uri.get());
    }

    PC<IURI> uri;
    WideText path;
};

/// Deletes a file, unless it is dismissed first.
using FileRemover = UniqueHandle<const wchar_t*, DeleteFileW>;

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

/// Calls `attempt`, which returns a status, again while `inUse(status)`, for a second at the most, and returns the last
/// status. Windows refuses a file while another has it open in a way that excludes the new use, as virus scanners and
/// the indexer do just after each save, and as a store elsewhere does while it reads or saves.
template <class Attempt, class InUse>
DWORD outwaitOthers(Attempt attempt, InUse inUse) {
    constexpr int32_t maxTries = 20;
    constexpr DWORD retryDelayMs = 50;
    for (int32_t tries = 1;; ++tries) {
        const DWORD status = attempt();
        if (!inUse(status) || tries == maxTries) return status;
        Sleep(retryDelayMs);
    }
}

/// Waits while the file is open elsewhere in a way that a stream with these rights and this sharing could not join.
void waitUntilFree(const File& file, DWORD rights, DWORD share) {
    const auto tryOpening = [&] {
        const FileHandle handle(CreateFileW(file.path, rights, share, nullptr, OPEN_EXISTING, 0, nullptr));
        return statusOf(static_cast<bool>(handle));
    };
    outwaitOthers(tryOpening, [](DWORD status) { return status == ERROR_SHARING_VIOLATION; });
}

bool isRootReachable(const File& file) {
    const std::wstring path = stripLongPathPrefix(file.path.view());
    const std::wstring root = path.substr(0, rootLength(path));
    return root.empty() || pathExists(root.c_str());
}

/// Whether the file exists. Throws if it may not be written: replacing it asks for other rights than that.
bool existsAndIsWritable(IStreamFactory& streams, const File& file) {
    waitUntilFree(file, GENERIC_WRITE, shareAll);
    try {
        streams.openOutStream(file.uri.get(), ShareReadWrite, OpenExisting)->close();
        return true;
    } catch (const CFileNotFoundError&) {
        return false;
    }
}

/// The file that a symbolic link leads to, since the link itself must not be replaced. Any other file is itself.
File followLink(const File& file) {
    if (!(GetFileAttributesW(file.path) & FILE_ATTRIBUTE_REPARSE_POINT)) return file;
    const auto getFinalPath = findFunction<DWORD WINAPI(HANDLE, wchar_t*, DWORD, DWORD)>(
        GetModuleHandleW(L"kernel32.dll"), "GetFinalPathNameByHandleW");
    if (!getFinalPath) return file;

    const FileHandle handle(CreateFileW(file.path, 0, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    file.check(static_cast<bool>(handle));
    const String path = fillText([&](wchar_t* buffer, DWORD capacity) {
        const DWORD length = getFinalPath(handle.get(), buffer, capacity, 0);
        file.check(length > 0);
        return length;
    });
    return File(windowsPathToURI(path).get());
}

/// No two threads that save at the same time get the same name, whatever their processes.
File nameSibling(const File& file) {
    LARGE_INTEGER ticks;
    QueryPerformanceCounter(&ticks);
    const std::wstring_view path = file.path.view();
    const String folder = makeWCharString(path.substr(0, path.rfind(L'\\') + 1));
    const String name = concat({"~", int64ToString(GetCurrentThreadId()), "-", int64ToString(ticks.LowPart), ".tmp"});
    return File(windowsPathToURI(folder + name).get());
}

/// A security descriptor with the file's access list; empty on a volume that keeps none.
std::vector<uint8_t> readPermissions(const File& file) {
    std::vector<uint8_t> descriptor;
    const DWORD status = fillBytes(descriptor, [&](uint8_t* buffer, DWORD& size) {
        return statusOf(GetFileSecurityW(file.path, DACL_SECURITY_INFORMATION, buffer, size, &size));
    });
    if (status != ERROR_SUCCESS && status != ERROR_NOT_SUPPORTED && status != ERROR_INVALID_FUNCTION) {
        throwFileError(status, file.uri.get());
    }
    return descriptor;
}

/// Throws for a file that may not be deleted. A sibling with its permissions could be neither renamed nor removed.
void requireReplaceable(const File& file) {
    const FileHandle handle(CreateFileW(file.path, DELETE, shareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    file.check(statusOf(static_cast<bool>(handle)) != ERROR_ACCESS_DENIED);
}

void copyProtection(const File& from, const File& to) {
    const DWORD attributes = GetFileAttributesW(from.path);
    from.check(attributes != INVALID_FILE_ATTRIBUTES);
    if (attributes & FILE_ATTRIBUTE_ENCRYPTED) to.check(EncryptFileW(to.path));
    constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    if (attributes & kept) to.check(SetFileAttributesW(to.path, (attributes & kept) | FILE_ATTRIBUTE_ARCHIVE));

    // Mostly both have inherited the same permissions, and a share may not grant the right to set any.
    std::vector<uint8_t> permissions = readPermissions(from);
    if (permissions == readPermissions(to)) return;
    // Without this request, Windows drops the mark of a list that follows its folder's.
    SetSecurityDescriptorControl(permissions.data(), SE_DACL_AUTO_INHERIT_REQ, SE_DACL_AUTO_INHERIT_REQ);
    to.check(SetFileSecurityW(to.path, DACL_SECURITY_INFORMATION, permissions.data()));
}

void writeToDisk(IStreamFactory& streams, const IURI* uri, int32_t creation, std::string_view content) {
    const P<IOutStream> stream = streams.openOutStream(uri, ShareNone, creation);
    stream->write(content.data(), static_cast<int32_t>(content.size()));
    stream->flush();
    stream->close();
}

/// Not by ReplaceFileW, which takes several steps and has no file of the target's name between two of them.
void moveOver(const File& source, const File& target) {
    constexpr DWORD flags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    // Windows answers that access is denied while anyone has the target open.
    const DWORD status =
        outwaitOthers([&] { return statusOf(MoveFileExW(source.path, target.path, flags)); },
                      [](DWORD status) { return status == ERROR_ACCESS_DENIED || status == ERROR_SHARING_VIOLATION; });
    if (status != ERROR_SUCCESS) throwFileError(status, target.uri.get());
}

}  // namespace

std::optional<std::string> readWholeFile(IStreamFactory& streams, const IURI* uri) {
    const File file(uri);
    waitUntilFree(file, GENERIC_READ, FILE_SHARE_READ);
    P<IInStream> stream;
    try {
        stream = streams.openInStream(uri, ShareRead);
    } catch (const CFileNotFoundError&) {
        // Windows says the same of a file on a drive that is only away for now.
        if (!isRootReachable(file)) throw;
        return std::nullopt;
    }
    const uint64_t size = stream->getSize();
    if (size >= std::numeric_limits<int32_t>::max()) throw COutOfmemoryException(null, size);
    std::string content(size, '\0');
    stream->readFully(content.data(), static_cast<int32_t>(size));
    stream->close();
    return content;
}

void replaceWholeFile(IStreamFactory& streams, const IURI* uri, std::string_view content) {
    const File file(uri);
    const bool exists = existsAndIsWritable(streams, file);
    const File target = exists ? followLink(file) : file;
    const File sibling = nameSibling(target);
    try {
        streams.openOutStream(sibling.uri.get(), ShareNone, CreateAlways)->close();
    } catch (const CFileAccessDeniedError&) {
        return writeToDisk(streams, uri, CreateAlways, content);
    } catch (const CFileNotFoundError&) {
        throw CFileNotFoundError(uri);
    }

    FileRemover remover(sibling.path.get());
    if (exists) {
        requireReplaceable(target);
        // The sibling is still empty, so the content is never less protected than it was.
        copyProtection(target, sibling);
    }
    writeToDisk(streams, sibling.uri.get(), OpenExisting, content);
    moveOver(sibling, target);
    static_cast<void>(remover.release());
}

}  // namespace kova::win32::detail
