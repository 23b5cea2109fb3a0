/*
 * Checks the comparison of Windows releases, first over a table of given versions and then against
 * the release that GetVersion reports.
 */
#include <kova/system/win32/Release.h>
#include <kova/win32/Api.h>

#include <support/Test.h>

using namespace kova::win32;

TEST_CASE("a release is compared with the pair of its own platform") {
    const struct {
        PlatformVersion release;
        bool isXP, isXPOr98, isMajor5;
    } cases[] = {{{true, 4, 10}, false, false, false}, {{true, 5, 0}, false, false, false},
                 {{true, 5, 1}, true, true, true},     {{true, 5, 2}, true, true, true},
                 {{true, 6, 0}, true, true, false},    {{true, 6, 1}, true, true, false},
                 {{false, 4, 0}, false, false, false}, {{false, 4, 10}, false, true, false},
                 {{false, 5, 1}, false, true, false}};
    for (const auto& row : cases) {
        INFO(row.release.isNT, " ", row.release.major, ".", row.release.minor);
        CHECK(row.release.isAtLeast(5, 1) == row.isXP);
        // The first pair holds for NT and the second for the other platform, so 4.10 passes off NT
        // and fails on it.
        CHECK(row.release.isAtLeast(5, 1, 4, 10) == row.isXPOr98);
        // The major number must match exactly and the minor be at least 1: 5.2 passes, 6.0 does
        // not.
        CHECK(row.release.isNTMajor(5, 1) == row.isMajor5);
        // NoRelease rules its platform out, even beside major 0.
        CHECK_FALSE(row.release.isAtLeast(0, NoRelease, 0, NoRelease));
    }
}

TEST_CASE("the running release is the one that Windows reports") {
    const DWORD version = GetVersion();
    const uint32_t major = LOBYTE(version), minor = HIBYTE(version);
    CHECK(isNT());
    CHECK(isVersionAtLeast(major, minor));
    CHECK_FALSE(isVersionAtLeast(major, minor + 1, 0, 0));
    CHECK(isNTMajor(major, minor));
    CHECK_FALSE(isNTMajor(major - 1, 0));
}
