#include <kova/core/errors/SystemError.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/win32/shell/ItemPaths.h>
#include <kova/storage/filesystem/win32/volumes/CFileSystemVolume.h>
#include <kova/storage/filesystem/win32/volumes/detail/Drives.h>
#include <kova/storage/filesystem/win32/volumes/detail/StorageDevice.h>

#include <support/GuardedBytes.h>
#include <support/URIs.h>

#include <cstring>

#include <shlobj.h>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;
using namespace std::literals;

namespace {

using Texts = std::vector<std::string>;

const wchar_t* const missingRoot = LR"(Q:\)";

std::string guidPathOfC() {
    char name[MAX_PATH];
    REQUIRE(GetVolumeNameForVolumeMountPointA("C:\\", name, MAX_PATH));
    return name;
}

/// A storage device's answer, with `texts` at offset 40.
std::string descriptor(bool removableMedia, uint8_t bus, uint32_t serialOffset = 0, std::string_view texts = {}) {
    std::string bytes(40, '\0');
    bytes[10] = removableMedia;
    std::memcpy(&bytes[24], &serialOffset, sizeof serialOffset);
    bytes[28] = static_cast<char>(bus);
    return bytes.append(texts);
}

std::span<const uint8_t> spanOf(const GuardedBytes& bytes) { return {bytes.data(), size_t(bytes.size())}; }

}  // namespace

TEST_CASE("a volume tells its id, label, mount points and free space") {
    const CFileSystemVolume volume("osfs:C:/");
    CHECK(utf8(volume.getID()) == "osfs:" + guidPathOfC());
    CHECK(textsOf(volume.getMountPoints()) == Texts{"file:///C:/"});
    CHECK_FALSE(volume.getDeviceLocation()->isNull());

    wchar_t label[MAX_PATH];
    REQUIRE(GetVolumeInformationW(LR"(C:\)", label, MAX_PATH, nullptr, nullptr, nullptr, nullptr, 0));
    CHECK(volume.getLabel() == label);
    CHECK_FALSE(volume.getLabel()->isNull());

    // Others write to the disk meanwhile.
    ULARGE_INTEGER available, free;
    REQUIRE(GetDiskFreeSpaceExW(LR"(C:\)", &available, nullptr, &free));
    CHECK(double(volume.getFreeBytesAvailable()) == doctest::Approx(double(available.QuadPart)).epsilon(0.25));
    CHECK(double(volume.getTotalFreeBytes()) == doctest::Approx(double(free.QuadPart)).epsilon(0.25));

    const std::string withoutBackslash = "osfs:" + guidPathOfC().substr(0, guidPathOfC().size() - 1);
    CHECK(utf8(CFileSystemVolume(makeUTF8String(withoutBackslash)).getID()) == withoutBackslash + "\\");
}

TEST_CASE("a volume does without the functions that Windows lacks") {
    const CVolumeManager bare{VolumeFunctions()};
    CHECK_FALSE(bare.hasVolumeAPI());
    CHECK_FALSE(bare.enumerateVolumes());
    CHECK(bare.getVolumePathName(LR"(C:\windows)")->isNull());

    const CFileSystemVolume volume("osfs:C:/", bare);
    CHECK(volume.getID() == R"(osfs:C:\)");
    CHECK(textsOf(volume.getMountPoints()) == Texts{"file:///C:/"});
    CHECK(volume.getDeviceLocation() == "");
    CHECK(volume.getFreeBytesAvailable() > 0);

    VolumeFunctions functions = VolumeFunctions::find();
    functions.getVolumePathNames = nullptr;
    CHECK(textsOf(CFileSystemVolume(LR"(c:\)", CVolumeManager(functions)).getMountPoints()) == Texts{"file:///C:/"});
}

TEST_CASE("a volume that is missing fails only when it is asked") {
    const CFileSystemVolume volume(missingRoot);
    CHECK_THROWS_AS(volume.getLabel(), CError);
    CHECK_THROWS_AS(volume.getTotalFreeBytes(), CFileNotFoundError);
    CHECK(textsOf(volume.getMountPoints()).empty());
    CHECK(volume.getDeviceLocation() == "");
}

TEST_CASE("a volume without a GUID path is named by its root, unless that has gone") {
    VolumeFunctions functions = VolumeFunctions::find();
    functions.getVolumeName = [](const wchar_t*, wchar_t*, DWORD) WINAPI -> BOOL {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    };
    const auto idOf = [&](const String& root) { return CFileSystemVolume(root, CVolumeManager(functions)).getID(); };
    CHECK(idOf(LR"(C:\windows\)") == LR"(osfs:C:\windows\)");
    CHECK_THROWS_AS(idOf(missingRoot), CFileNotFoundError);
    CHECK_THROWS_AS(idOf(LR"(\\?\Volume{12345678-1234-1234-1234-123456789abc}\)"), CFileNotFoundError);
    CHECK(CFileSystemVolume(LR"(\\server\share\)").getID() == LR"(osfs:\\server\share\)");
}

TEST_CASE("the root of a URI is its drive or its share") {
    const struct {
        const char *uri, *root;
    } cases[] = {{"file:///C:/dir/sub/x.txt", R"(C:\)"},
                 {"file:///C:/", R"(C:\)"},
                 {"file:///C:", "C:"},
                 {"file://server/share/dir/", R"(\\server\share\)"},
                 {"file://server@SSL/dav/dir/", R"(\\server@SSL\dav\)"},
                 {"file:///", nullptr},
                 {"file:", nullptr},
                 {"registry:HKEY_CURRENT_USER/x", nullptr},
                 {"shellid:/xy", nullptr}};
    for (const auto [text, expected] : cases) {
        CAPTURE(text);
        const CURI uri = parsed(text);
        const String root = CFileSystemVolume::rootPathOfURI(&uri);
        CHECK(root == String(expected));
        CHECK(root->isNull() == !expected);
    }
}

TEST_CASE("where Windows names no root, the path's own text does") {
    const struct {
        const wchar_t *path, *root;
    } cases[] = {{LR"(\\srv\share\dir\f)", LR"(\\srv\share\)"},
                 {LR"(\\srv\share)", LR"(\\srv\share\)"},
                 {LR"(\\srv)", LR"(\\srv\)"},
                 {LR"(\\?\UNC\srv\share\dir)", LR"(\\srv\share\)"},
                 {L"D:", LR"(D:\)"},
                 {LR"(D:dir\f)", LR"(D:\)"},
                 {LR"(\\?\D:\dir)", LR"(D:\)"},
                 {LR"(\dir)", L""},
                 {L"", L""}};
    for (const auto [path, root] : cases) CHECK(win32::detail::guessVolumeRoot(path) == std::wstring(root));
}

TEST_CASE("questions about a URI go to its drive, whichever volume is asked") {
    const CFileSystemVolume volume(missingRoot);
    const CURI local = parsed("file:///C:/dir/x"), remote = parsed("file://server/share/x");
    const CURI foreign = parsed("registry:HKEY_CURRENT_USER/x");
    const P<IURI> computer = specialFolderToShellURI(CSIDL_DRIVES);
    const struct {
        const IURI* uri;
        uint32_t type;
        bool isRemote;
    } cases[] = {{&local, DRIVE_FIXED, false}, {&remote, 0, true}, {&foreign, 0, false}, {computer.get(), 0, false}};
    for (const auto [uri, type, isRemote] : cases) {
        CAPTURE(uri->toString());
        CHECK(volume.getDriveType(uri) == type);
        CHECK(volume.isRemote(uri) == isRemote);
        CHECK_FALSE(volume.isCDROM(uri));
        CHECK_FALSE(volume.isRemovable(uri));
    }
    CHECK(CVolumeManager().getDriveType(" /c:/dir ") == DRIVE_FIXED);

    CHECK_FALSE(volume.getSerialNumber(&local)->isNull());
    CHECK(volume.getSerialNumber(&remote)->isNull());
    CHECK_THROWS_AS(volume.getSerialNumber(&foreign), CURITypeNotSupportedError);
}

TEST_CASE("a device that cannot be asked is an error that names its letter") {
    const CFileSystemVolume volume(LR"(C:\)");
    const CURI lowerCase = parsed("file:///c:/x"), missing = parsed("file:///Q:/x");
    CHECK(descriptionOf([&] { volume.isRemovable(&lowerCase); }) ==
          "Error getting the storage properties for drive letter 'c' (Invalid drive letter).");
    CHECK(descriptionOf([&] { volume.getSerialNumber(&missing); }) ==
          "Error getting the storage properties for drive letter 'Q' (" + utf8(getSystemMessage(ERROR_FILE_NOT_FOUND)) +
              ").");
}

TEST_CASE("a device is removable by its medium or by its bus") {
    const auto isRemovable = [](const std::string& bytes) {
        return win32::detail::isRemovableDevice(spanOf(GuardedBytes(bytes)));
    };
    for (uint8_t bus = 0; bus < 20; ++bus) {
        CAPTURE(bus);
        CHECK(isRemovable(descriptor(false, bus)) == (bus == 4 || bus == 6 || bus == 7 || bus == 12 || bus == 13));
        CHECK(isRemovable(descriptor(true, bus)));
    }
    CHECK_FALSE(isRemovable(descriptor(false, 7).substr(0, 28)));
}

TEST_CASE("a serial number is read only from within its descriptor") {
    const struct {
        uint32_t offset;
        std::string_view texts;
        const char* expected;
    } cases[] = {{40, "  AB 12 \0rest"sv, "AB 12"},
                 {42, "xx\1\x1FZ9\0"sv, "Z9"},
                 {40, " \1\2 \0"sv, ""},
                 {0, "AB\0"sv, ""},
                 {40, "no terminator"sv, ""},
                 {43, "AB\0"sv, ""},
                 {100, "AB\0"sv, ""},
                 {0xFFFFFFFF, "AB\0"sv, ""}};
    for (const auto [offset, texts, expected] : cases) {
        CAPTURE(offset);
        const GuardedBytes bytes(descriptor(false, 0, offset, texts));
        CHECK(utf8(win32::detail::serialNumberIn(spanOf(bytes))) == expected);
    }
}

TEST_CASE("a serial number of swapped hexadecimal words is decoded, and any other is kept") {
    const struct {
        const char *reported, *expected;
    } cases[] = {{"3231", "12"},   {"20204a4B7e2d", "KJ-~"}, {"32313", "32313"}, {"321F", "321F"}, {"327F", "327F"},
                 {"32G1", "32G1"}, {"323G", "323G"},         {" AB ", "AB"},     {"", ""}};
    for (const auto [reported, expected] : cases) CHECK(utf8(CVolumeManager::decodeSerialNumber(reported)) == expected);
}

TEST_CASE("a location counts for a disk, if it has more than three characters") {
    using win32::detail::chooseDeviceLocation;
    CHECK(chooseDeviceLocation("diskDRIVE", "Port") == "Port");
    CHECK(chooseDeviceLocation("DiskDrive", "Bus") == "");
    CHECK(chooseDeviceLocation("CDROM", "Port") == "");
    CHECK_FALSE(chooseDeviceLocation("DiskDrive", null)->isNull());
}
