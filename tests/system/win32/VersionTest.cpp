/*
 * Checks how facts about a Windows release turn into a name, version numbers and yes-or-no
 * answers, and how library versions are read. Hand-written ReleaseFacts go straight to
 * describeRelease and toVersionInfo, so releases other than the running one can be tried. A real
 * start is tested under Wine: answersAs copies this program, registers a release for the copy,
 * runs it in the namingRelease role and returns the file it wrote. The remaining cases compare the
 * system object with what the running Windows reports.
 */
#include <kova/core/object/Casts.h>
#include <kova/system/win32/CSystem.h>
#include <kova/system/win32/detail/LibraryVersion.h>
#include <kova/system/win32/detail/ReleaseFacts.h>
#include <kova/win32/SystemLibrary.h>

#include <support/ChildProcess.h>
#include <support/ScratchFolder.h>
#include <support/Test.h>

#include <fstream>

#include <shlwapi.h>

using namespace kova;
using namespace kova::test;
using win32::detail::describeRelease;
using win32::detail::ReleaseFacts;

namespace {

constexpr uint32_t x86 = 0, itanium = 6, x64 = 9;

// The reference holds no count of its own, so something else has to keep the system object alive
// while a caller uses it.
const win32::IWin32System& windows() { return *checkedCast<win32::IWin32System>(getSystem().get()); }

/// Writes the release's name and the answers of the nine predicates to a file.
const Role namingRelease(L"name-release", [](const std::wstring& path) {
    const auto& system = windows();
    const OSVersionInfo version = system.getOSVersion();
    std::ofstream file(path.c_str());
    // The digits follow the order of the calls. On XP they read 111111000: the fifth is
    // isWinXPFamily, and the last three stand for Vista, 7 and 8.
    file << version.major << '.' << version.minor << " SP" << version.servicePackMajor << ' ' << system.isNT()
         << system.isWin98OrLater() << system.isWinMEOrLater() << system.isWin2000OrLater() << system.isWinXPFamily()
         << system.isWinXPOrLater() << system.isVistaOrLater() << system.isWin7OrLater() << system.isWin8OrLater()
         << ' ' << utf8(system.getOSName());
    return 0;
});

/// What a copy of this program writes when Wine poses as `release` for it.
std::string answersAs(const std::wstring& release) {
    const ScratchFolder folder;
    // Wine looks the setting up by the program's file name, so a unique name keeps it from
    // touching this process or a parallel run.
    const std::wstring name = uniqueName(L"posing") + L".exe", key = LR"(Software\Wine\AppDefaults\)" + name;
    REQUIRE(CopyFileW(thisProgram().c_str(), folder.path(name).c_str(), TRUE));
    // The size is in bytes and includes the terminating null: "winxp" has 5 characters, which
    // makes (5 + 1) * 2 = 12.
    SHSetValueW(HKEY_CURRENT_USER, key.c_str(), L"Version", REG_SZ, release.c_str(), (release.size() + 1) * 2);
    // The key has to exist before the child starts and stay until it has ended. CHECK rather than
    // REQUIRE lets a failure go on to the deletion below.
    CHECK(ChildProcess(namingRelease, folder.path(L"answers"), folder.path(name)).wait() == 0);
    SHDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
    return folder.read(L"answers");
}

}  // namespace

TEST_CASE("each release has its product and edition") {
    // The suites are bit masks in which several bits may be set, so the rows also fix which bit
    // wins. On 5.2 x86 servers 0x4482 gives Compute Cluster, without 0x4000 it gives Datacenter,
    // without 0x80 Enterprise, and 0x400 alone Web. From 6.0 on, the product code picks the
    // edition instead, and x86 and x64 add their bitness at the end.
    const struct {
        uint32_t major, minor;
        bool isWorkstation;
        uint32_t suites, architecture, product;
        const char* expected;
    } cases[] = {
        {5, 0, true, 0x82, x86, 0, "Windows 2000 Professional (build 0)"},
        {5, 0, false, 0x82, x86, 0, "Windows 2000 Datacenter Server (build 0)"},
        {5, 0, false, 0x2, x86, 0, "Windows 2000 Advanced Server (build 0)"},
        {5, 0, false, 0, x86, 0, "Windows 2000 Server (build 0)"},
        {5, 1, true, 0x200, x86, 0, "Windows XP Home Edition (build 0)"},
        {5, 1, true, 0, x86, 0, "Windows XP Professional (build 0)"},
        {5, 2, true, 0, x64, 0, "Windows XP Professional x64 Edition (build 0)"},
        {5, 2, false, 0xA000, x86, 0, "Windows Storage Server 2003, Standard Edition (build 0)"},
        {5, 2, true, 0x8000, x64, 0, "Windows Home Server (build 0)"},
        {5, 2, false, 0x4482, x86, 0, "Windows Server 2003, Compute Cluster Edition (build 0)"},
        {5, 2, false, 0x482, x86, 0, "Windows Server 2003, Datacenter Edition (build 0)"},
        {5, 2, false, 0x402, x86, 0, "Windows Server 2003, Enterprise Edition (build 0)"},
        {5, 2, false, 0x400, x86, 0, "Windows Server 2003, Web Edition (build 0)"},
        {5, 2, false, 0x82, x64, 0, "Windows Server 2003, Datacenter x64 Edition (build 0)"},
        {5, 2, false, 0x2, x64, 0, "Windows Server 2003, Enterprise x64 Edition (build 0)"},
        {5, 2, false, 0x400, x64, 0, "Windows Server 2003, Standard x64 Edition (build 0)"},
        {5, 2, false, 0x82, itanium, 0, "Windows Server 2003, Datacenter Edition for Itanium-based Systems (build 0)"},
        {5, 2, false, 0x2, itanium, 0, "Windows Server 2003, Enterprise Edition for Itanium-based Systems (build 0)"},
        {5, 2, false, 0, itanium, 0, "Windows Server 2003,  (build 0)"},
        {5, 3, true, 0, x86, 0, " (build 0)"},
        {6, 0, true, 0, x86, 3, "Windows Vista Home Premium Edition (build 0), 32-bit"},
        {6, 0, false, 0, itanium, 15, "Windows Server 2008 Enterprise Edition for Itanium-based Systems (build 0)"},
        {6, 1, true, 0, x86, 68, "Windows 7 Premium E Edition (build 0), 32-bit"},
        {6, 1, false, 0, x64, 13, "Windows Server 2008 R2 Standard Edition (core installation) (build 0), 64-bit"},
        {6, 2, false, 0, x64, 101, "Windows 8  (build 0), 64-bit"},
        {6, 3, true, 0, x64, 48, "Professional (build 0), 64-bit"},
        {10, 0, true, 0, x64, 48, " (build 0), 64-bit"},
    };
    for (const auto& row : cases) {
        // The build is left at its default, which is why each expected name says "build 0".
        const ReleaseFacts facts{.major = row.major,
                                 .minor = row.minor,
                                 .isWorkstation = row.isWorkstation,
                                 .suites = row.suites,
                                 .architecture = row.architecture,
                                 .product = row.product};
        CHECK(utf8(describeRelease(facts)) == std::string("Microsoft ") + row.expected);
    }
}

TEST_CASE("releases that their version does not give away, and those that are too old, are named") {
    const auto name = [](const std::optional<ReleaseFacts>& facts) { return utf8(describeRelease(facts)); };
    // The R2 flag changes the product name, while bit 0x2 of the suites still picks the Enterprise
    // Edition.
    CHECK(name({{.major = 5,
                 .minor = 2,
                 .build = 3790,
                 .servicePack = L"SP2",
                 .suites = 0x2002,
                 .isServer2003R2 = true}}) == "Microsoft Windows Server 2003 R2, Enterprise Edition SP2 (build 3790)");
    CHECK(name({{.major = 4}}) == "unsupported Windows verison. (Windows is older than W2000)");
    // The platform counts as well as the number: major 5 would be new enough, but platform 1 makes
    // the release too old.
    CHECK(name({{.platformId = 1, .major = 5}}) == "unsupported Windows verison. (Windows is older than W2000)");
    // Without any facts there is no reason to give, so the message ends earlier.
    CHECK(name(std::nullopt) == "unsupported Windows verison.");

    // The flag corrects the minor version from 2 to 3 and selects the 8.1 name, but leaves the
    // build as it was reported.
    const OSVersionInfo version =
        win32::detail::toVersionInfo({{.major = 6, .minor = 2, .build = 9200, .product = 4, .isWindows81 = true}});
    CHECK(utf8(version.name) == "Microsoft Windows 8.1 Enterprise Edition (build 9200), 32-bit");
    CHECK(version.minor == 3);
    CHECK(version.build == 9200);
    CHECK(version.isNT);
}

TEST_CASE("Windows confirms its own release, and none beside it") {
    const OSVersionInfo own = getSystem()->getOSVersion();
    CHECK(win32::CSystem::isVersionEqual(own.major, own.minor, own.servicePackMajor));
    // Each part is moved by one in turn, so a comparison that ignored any of the three would be
    // noticed.
    CHECK_FALSE(win32::CSystem::isVersionEqual(own.major - 1, own.minor, own.servicePackMajor));
    CHECK_FALSE(win32::CSystem::isVersionEqual(own.major, own.minor + 1, own.servicePackMajor));
    CHECK_FALSE(win32::CSystem::isVersionEqual(own.major, own.minor, own.servicePackMajor + 1));
}

TEST_CASE("a program starts on an older release and names it") {
    // The ntdll of Wine exports this function and that of Windows does not. On Windows the test
    // ends here without checking anything.
    if (!win32::findFunction<const char*()>(GetModuleHandleW(L"ntdll.dll"), "wine_get_version")) return;
    CHECK(answersAs(L"winxp") == "5.1 SP3 111111000 Microsoft Windows XP Professional Service Pack 3 (build 2600)");
    // The fifth digit is 0 although the sixth is 1: this release is later than XP but not of its
    // family.
    CHECK(answersAs(L"win2008") ==
          "6.0 SP2 111101100 Microsoft Windows Server 2008 Standard Edition Service Pack 2 (build 6002), 64-bit");
}

TEST_CASE("a library's version is what it tells, and 4.0 for a cached one that tells none") {
    const auto packed = [](const wchar_t* library) {
        DLLVERSIONINFO version{};
        // DllGetVersion reads cbSize to learn which structure it was given, so it has to be set
        // before the call.
        version.cbSize = sizeof version;
        win32::findFunction<HRESULT WINAPI(DLLVERSIONINFO*)>(LoadLibraryW(library), "DllGetVersion")(&version);
        // The major version fills the high word and the minor the low one: 5.82 becomes 0x50052.
        // HIWORD and LOWORD take it apart again below.
        return version.dwMajorVersion * 0x10000 + version.dwMinorVersion;
    };
    CHECK(windows().getShell32Version() == packed(L"shell32.dll"));
    CHECK(windows().getShlwapiVersion() == packed(L"shlwapi.dll"));
    const uint32_t controls = packed(L"comctl32.dll");
    CHECK(windows().getComctl32Version() == controls);
    CHECK(windows().isComctl32VersionAtLeast(HIWORD(controls), LOWORD(controls)));
    CHECK_FALSE(windows().isComctl32VersionAtLeast(HIWORD(controls), LOWORD(controls) + 1));
    // The major version decides first: 6.0 is 0x60000 and passes, since 5.99 is just 0x50063.
    CHECK(windows().isShell32VersionAtLeast(5, 99));
    CHECK_FALSE(windows().isShlwapiVersionAtLeast(99, 0));

    // getDllVersion answers 0 both for a library that tells no version and for one that cannot be
    // found, whereas LibraryVersion falls back to 4.0, packed as 0x40000.
    CHECK(windows().getDllVersion("kernel32.dll") == 0);
    CHECK(windows().getDllVersion("missing.dll") == 0);
    CHECK(win32::detail::LibraryVersion(L"kernel32.dll").get() == 0x40000);
}
