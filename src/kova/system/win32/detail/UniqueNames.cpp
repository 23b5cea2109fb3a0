/*
 * Makes files and folders under names nothing else has, by trying random numbers in a name until
 * one is accepted. For created ones, the attempt to create is itself the test, so no other process
 * can take the name between a check and its use. findFreeName instead only looks, and reserves
 * nothing for its caller. TempFiles remembers the URIs of the files it had made, under a mutex,
 * until deleteAll removes them.
 */
#include <kova/core/errors/SystemError.h>
#include <kova/core/random/CMersenneTwisterRandomNumberGenerator.h>
#include <kova/storage/filesystem/detail/EntryURIs.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/paths/win32/WindowsPaths.h>
#include <kova/system/win32/detail/UniqueNames.h>
#include <kova/text/format/CStringFormat.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/Status.h>
#include <kova/win32/UniqueHandle.h>
#include <kova/win32/WideText.h>

namespace kova::win32::detail {

namespace {

using kova::detail::isEntryName;
using kova::detail::resolveInFolder;

constexpr int maxTries = 10'000;
// Keeps the numbers in copied names between 0 and 99999, so at most five digits.
constexpr uint32_t copyNumbers = 100'000;

/// What sets unique files and unique folders apart. `create` fails for a name that exists.
struct Kind {
    // Takes the prefix, the number and the suffix in that order: "log", 0x1A2B and ".tmp" give
    // "log00001A2B.tmp". The folder format ends in a slash, so that the URI names a folder.
    const char* format;
    DWORD (*create)(const wchar_t* path);
    const char* failureKey;
    const char* failureText;
};

// CREATE_NEW makes Windows refuse a name that exists, in the same step that would create it. On
// success an empty file stays behind.
DWORD createNewFile(const wchar_t* path) {
    const FileHandle file(
        CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    return statusOf(static_cast<bool>(file));
}

DWORD createNewFolder(const wchar_t* path) { return statusOf(CreateDirectoryW(path, nullptr)); }

constexpr Kind uniqueFile = {"%s%08X%s", createNewFile, "kova.CSystem.CreateUniqueFileFailed",
                             "Error creating unique file name."};
constexpr Kind uniqueFolder = {"%s%08X%s/", createNewFolder, "kova.CSystem.CreateUniqueFolderFailed",
                               "Error creating unique folder name."};

[[noreturn]] void throwNoName(const Kind& kind, DWORD status) {
    throwSystemError(status, concat({localize(kind.failureKey, kind.failureText), " %ERRORDESC%"}));
}

// Any failure leads to another number, whatever its cause. If no try succeeds, the last status is
// the one thrown.
P<IURI> createUnique(const Kind& kind, const IURI* folder, const String& prefix, const String& suffix) {
    DWORD status = ERROR_SUCCESS;
    for (int tries = 0; tries < maxTries; ++tries) {
        const uint32_t number = getRandomNumberGenerator()->nextInt32();
        P<IURI> uri = resolveInFolder(
            folder, CStringFormat(kind.format).doString(prefix).doInt(number, false).doString(suffix).toString());
        status = kind.create(WideText(uriToWindowsPath(uri.get())));
        if (status == ERROR_SUCCESS) return uri;
    }
    throwNoName(kind, status);
}

/// "a.tar.gz" becomes "a-123.gz".
String numberName(const String& name, uint32_t number) {
    // The base ends at the first dot and the extension starts at the last one, so ".profile" with
    // 5 becomes "-5.profile".
    const StringPosition lastDot = name->findLast(".");
    const String base = name.substring(StringPosition::start, name->find("."));
    const String extension = lastDot == StringPosition::none ? String::empty() : name.substring(lastDot);
    return CStringFormat("%s-%d%s").doString(base).doInt(number).doString(extension).toString();
}

}  // namespace

P<IURI> getTempFolder() {
    // GetTempPathW takes the capacity first, fillText's callback the buffer first; the lambda
    // swaps them.
    const String path = fillText([](wchar_t* buffer, DWORD capacity) { return GetTempPathW(capacity, buffer); });
    return windowsPathToURI(path->isEmpty() ? String::empty() : asFolderPath(path));
}

P<IURI> createUniqueFile(ISystem& system, const IURI* folder, const String& prefix, const String& suffix) {
    // CreateFileW makes no missing folders, so the folder must stand first. createUniqueFolder has
    // no such step and needs an existing parent.
    if (!system.folderExists(folder)) system.createFolder(folder, false);
    return createUnique(uniqueFile, folder, prefix, suffix);
}

P<IURI> createUniqueFolder(const IURI* folder, const String& prefix, const String& suffix) {
    return createUnique(uniqueFolder, folder, prefix, suffix);
}

P<IURI> findFreeName(const ISystem& system, const IURI* folder, const String& name) {
    CMersenneTwisterRandomNumberGenerator generator;
    for (int tries = 0; tries < maxTries; ++tries) {
        // The first try is the plain name. After that, 0x80000007 is halved to 1073741827, whose
        // remainder is 41827, so "a.txt" becomes "a-41827.txt".
        const String candidate = tries == 0 ? name : numberName(name, (generator.nextInt32() >> 1) % copyNumbers);
        // A refused name uses up a try, which keeps the loop finite.
        if (!isEntryName(folder, candidate)) continue;
        P<IURI> uri = resolveInFolder(folder, candidate);
        if (!system.fileExists(uri.get())) return uri;
    }
    // No Windows call has failed here, so the status is supplied by hand.
    throwNoName(uniqueFile, ERROR_FILE_EXISTS);
}

P<IURI> TempFiles::create(ISystem& system, const String& prefix, const String& suffix) {
    P<IURI> file = system.createUniqueFile(system.getTempFolder().get(), prefix, suffix);
    // Locked only now, so that other threads need not wait while the file is created.
    const CMutexLocker locker(mutex_);
    // The caller may change the URI that it gets, which would then name another file.
    files_.push_back(file->clone());
    return file;
}

// The list is emptied only at the end. If a deletion throws, the entries remain, and a later call
// passes over the files that are already gone.
void TempFiles::deleteAll(ISystem& system) {
    const CMutexLocker locker(mutex_);
    for (const P<IURI>& file : files_) {
        if (system.fileExists(file.get())) system.deleteFile(file.get());
    }
    files_.clear();
}

}  // namespace kova::win32::detail
