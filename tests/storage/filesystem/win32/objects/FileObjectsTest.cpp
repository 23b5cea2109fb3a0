#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/win32/CFileSystem.h>
#include <kova/storage/filesystem/win32/shell/CShellFolder.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/filetypes/IFileTypesManager.h>

#include <support/ChildProcess.h>
#include <support/FileFacts.h>
#include <support/ScratchFolder.h>
#include <support/URIs.h>

#include <winioctl.h>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;

namespace {

P<IFileObject> objectOf(const P<IURI>& uri) { return CFileSystem().getFileObject(uri.get()); }

/// The same item as the file system sees it, and as the shell does.
std::vector<P<IFileObject>> bothObjectsOf(const std::wstring& path) {
    return {objectOf(uriOf(path)), objectOf(shellURIOf(path, false))};
}

/// Asks for a drive before it has used any service. The exit code is the error mode after that.
const Role asker(L"asker", [](const std::wstring&) {
    SetErrorMode(0);
    objectOf(CURI::create("file:///C:/"));
    return static_cast<int>(SetErrorMode(0));
});

}  // namespace

TEST_CASE("a file object describes its file") {
    const ScratchFolder scratch;
    const std::wstring path = scratch.path(L"größe 100% #1.dat");
    scratch.write(L"größe 100% #1.dat", "seven b");
    setTimes(path);

    for (const P<IFileObject>& file : bothObjectsOf(path)) {
        CAPTURE(file->toString());
        CHECK(file->getKind() == FileKind);
        CHECK(file->isFile());
        CHECK_FALSE((file->isFolder() || file->hasSubFolders() || file->hasFileSystemChildren()));
        CHECK(file->getName() == L"größe 100% #1.dat");
        CHECK(file->getSize() == 7);
        CHECK(file->getLastAccessTime() == accessTime);
        CHECK(file->getLastWriteTime() == writeTime);
        CHECK(file->getCreationTime() == creationTimeOf(path));
        CHECK(file->getFlags() == 0);
        CHECK(uriToWindowsPath(file->getURI().get()) == path.c_str());

        const P<IURI> icon = file->getIcon(false);
        CHECK(icon);
        CHECK(file->getIcon(false) == icon);
        CHECK(file->getIcon(true) != icon);
    }
}

TEST_CASE("a folder is the same with and without its trailing slash") {
    const ScratchFolder scratch;
    scratch.makeFolder(L"sub");
    const P<IURI> shellURI = shellURIOf(scratch.path(L"sub"), false);
    for (const P<IURI>& uri : {scratch.uri(L"sub"), scratch.uri(L"sub\\"), shellURI}) {
        CAPTURE(uri->toString());
        const P<IFileObject> folder = objectOf(uri);
        CHECK(folder->getKind() == FolderKind);
        CHECK_FALSE(folder->isFile());
        CHECK((folder->isFolder() && folder->hasSubFolders() && folder->hasFileSystemChildren()));
        CHECK(folder->getName() == "sub");
    }
    CHECK(uriToWindowsPath(objectOf(shellURI)->getURI().get()) == scratch.path(L"sub\\").c_str());
}

TEST_CASE("a file may lie beyond MAX_PATH, and be larger than 4 GiB") {
    const ScratchFolder scratch;
    const std::wstring name = std::wstring(200, L'd') + L'\\' + std::wstring(100, L'f');
    scratch.write(name, "");
    constexpr int64_t size = 0x1'8000'0001;
    {
        const std::wstring path = LR"(\\?\)" + scratch.path(name);
        const FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        DWORD unused;
        DeviceIoControl(file.get(), FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);
        REQUIRE(SetFilePointerEx(file.get(), {.QuadPart = size}, nullptr, FILE_BEGIN));
        REQUIRE(SetEndOfFile(file.get()));
    }
    CHECK(objectOf(scratch.uri(name))->getSize() == size);
}

TEST_CASE("the root of a drive is a folder named after its label, without a size") {
    wchar_t label[MAX_PATH];
    REQUIRE(GetVolumeInformationW(LR"(C:\)", label, MAX_PATH, nullptr, nullptr, nullptr, nullptr, 0));
    for (const char* text : {"file:///C:/", "file:///C:"}) {
        CAPTURE(text);
        const P<IFileObject> drive = objectOf(CURI::create(text));
        CHECK(drive->isFolder());
        CHECK(drive->getName() == (*label ? String(label) + " (C:)" : "C:"));
        CHECK(drive->getSize() == 0);
    }
}

TEST_CASE("asking for a drive never makes Windows prompt for a disk") {
    CHECK((ChildProcess(asker, L"").wait() & SEM_FAILCRITICALERRORS));
}

TEST_CASE("a share is a folder, although no folder lists it") {
    // To a path, a drive's device is a share of the server ".", and every machine has one.
    for (const char* text : {"file://./C:/", "file://./C:"}) {
        CAPTURE(text);
        const P<IFileObject> share = objectOf(CURI::create(text));
        CHECK(share->isFolder());
        CHECK(share->getName() == "C:");
        CHECK(share->getCreationTime() == creationTimeOf(LR"(C:\)"));
    }
    CHECK_THROWS_AS(objectOf(CURI::create("file://./Q:/")), CFileNotFoundError);
}

TEST_CASE("what is missing has no file object, and a wildcard names nothing") {
    const ScratchFolder scratch;
    scratch.write(L"a.txt", "");
    for (const wchar_t* name : {L"b.txt", L"sub\\a.txt", L"*", L"*.txt", L"?.txt", L"<.txt", L">.txt", L"a\"txt"}) {
        const std::wstring path = scratch.path(name);
        CHECK(descriptionOf<CFileNotFoundError>([&] { objectOf(uriOf(path)); }) ==
              "The file '" + utf8(makeWCharString(path)) + "' was not found.");
    }
    for (const char* text : {"file:///", "file:////", "file:///Q:/", "file:///*:/", "file:///C:x"}) {
        CAPTURE(text);
        CHECK_THROWS_AS(objectOf(CURI::create(text)), CFileNotFoundError);
    }
}

TEST_CASE("flags and the creation time are written to the item and kept in the object") {
    const ScratchFolder scratch;
    scratch.write(L"file", "");
    const std::wstring path = scratch.path(L"file");
    for (const P<IFileObject>& file : bothObjectsOf(path)) {
        CAPTURE(file->toString());
        file->getSize();
        file->setCreationTime(writeTime + 1);
        CHECK(file->getCreationTime() == writeTime + 1);

        const struct {
            uint32_t flags, attributes;
        } cases[] = {{1, FILE_ATTRIBUTE_HIDDEN},
                     {3, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY},
                     {2, FILE_ATTRIBUTE_READONLY},
                     {0, 0}};
        REQUIRE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE));
        for (const auto [flags, attributes] : cases) {
            file->setFlags(flags);
            CHECK(file->getFlags() == flags);
            CHECK(GetFileAttributesW(path.c_str()) == (attributes | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE));
            for (const P<IFileObject>& fresh : bothObjectsOf(path)) CHECK(fresh->getFlags() == flags);
        }
    }
    CHECK_NOTHROW(objectOf(scratch.uri())->setCreationTime(writeTime));
}

TEST_CASE("a file object is a snapshot, which for a shell item is taken when it is first needed") {
    const ScratchFolder scratch;
    scratch.write(L"file", "one");
    const std::wstring path = scratch.path(L"file");
    const std::vector<P<IFileObject>> objects = bothObjectsOf(path);
    const P<IFileObject>&plain = objects[0], &item = objects[1];

    REQUIRE(DeleteFileW(path.c_str()));
    CHECK_THROWS_AS(item->getSize(), CFileNotFoundError);
    for (const P<IFileObject>& object : objects) {
        CHECK_THROWS_AS(object->setFlags(FileHidden), CFileNotFoundError);
        CHECK_THROWS_AS(object->setCreationTime(0), CFileNotFoundError);
        CHECK(object->getFlags() == 0);
    }

    scratch.write(L"file", "three");
    CHECK(item->getSize() == 5);
    scratch.write(L"file", "");
    CHECK(item->getSize() == 5);
    CHECK(plain->getSize() == 3);
}

TEST_CASE("the type of a file is that of its extension") {
    const P<IFileType> type = getFileTypesManager()->getFileTypeOfExtension(".ini");
    REQUIRE(type);
    for (const P<IFileObject>& file : bothObjectsOf(LR"(C:\windows\win.ini)")) {
        CHECK(file->getTypeDescription() == type->getDescription());
    }
}

TEST_CASE("the desktop and an item without a path have no size or times, and cannot be changed") {
    const P<IURI> desktop = CURI::create("shellid:/"), computer = specialFolderToShellURI(CSIDL_DRIVES);
    for (const P<IURI>& uri : {desktop, computer}) {
        CAPTURE(uri->toString());
        const P<IFileObject> item = objectOf(uri);
        CHECK(item->getURI()->toString() == uri->toString());
        CHECK((item->isFolder() && item->hasSubFolders() && item->hasFileSystemChildren()));
        CHECK_FALSE(item->getName()->isEmpty());
        CHECK(item->getIcon());
        CHECK(item->getSize() == ~uint64_t{0});
        for (const int64_t time : {item->getCreationTime(), item->getLastAccessTime(), item->getLastWriteTime()}) {
            CHECK(time == -1);
        }

        const std::string refusal = "The object (" + (uri == desktop ? "desktop" : utf8(uri->toString())) +
                                    ") is read-only and cannot be changed.";
        CHECK(descriptionOf<CReadOnlyError>([&] { item->setFlags(0); }) == refusal);
        CHECK(descriptionOf<CReadOnlyError>([&] { item->setCreationTime(0); }) == refusal);
    }
}
