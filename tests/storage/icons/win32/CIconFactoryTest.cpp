#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/object/Casts.h>
#include <kova/storage/icons/IIconFactory.h>
#include <kova/storage/icons/win32/CIcon.h>
#include <kova/storage/icons/win32/IconLoading.h>
#include <kova/storage/icons/win32/IconURIs.h>
#include <kova/storage/icons/win32/detail/StockIcons.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/streams/Base64.h>
#include <kova/storage/streams/StreamErrors.h>
#include <kova/system/win32/Release.h>
#include <kova/win32/ShellFileInfo.h>

#include <support/GuardedBytes.h>
#include <support/Mutations.h>
#include <support/ScratchFolder.h>
#include <support/URIs.h>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;

namespace {

using Pixels = std::vector<uint32_t>;

/// The resources 101 and 102 of this program are red and green.
constexpr uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF;

P<IIcon> load(const P<IURI>& uri) { return getIconFactory()->loadIcon(uri.get()); }
P<IIcon> load(const std::string& text) { return load(parsed(text).clone()); }

HICON handleOf(const P<IIcon>& icon) { return checkedCast<IWin32Icon>(icon.get())->getHandle(); }

bool isAlive(HICON handle) { return bool(IconHandle(CopyIcon(handle))); }

IconSize smallSize() { return {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)}; }

/// From the top row on.
Pixels pixelsOf(HICON handle) {
    ICONINFO info{};
    REQUIRE(GetIconInfo(handle, &info));
    const BitmapHandle color(info.hbmColor), mask(info.hbmMask);
    BITMAP bitmap{};
    GetObjectW(color.get(), sizeof bitmap, &bitmap);

    BITMAPINFO format{{sizeof format.bmiHeader, bitmap.bmWidth, -bitmap.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    Pixels pixels(bitmap.bmWidth * bitmap.bmHeight);
    const UniqueHandle<HDC, DeleteDC> context(CreateCompatibleDC(nullptr));
    REQUIRE(GetDIBits(context.get(), color.get(), 0, bitmap.bmHeight, pixels.data(), &format, DIB_RGB_COLORS));
    return pixels;
}

Pixels pixelsOf(const P<IIcon>& icon) { return pixelsOf(handleOf(icon)); }

HICON newMonochromeIcon() {
    const uint8_t bits[32 * 24 / 8] = {};
    return CreateIcon(nullptr, 32, 24, 1, 1, bits, bits);
}

std::string embeddedText(const Pixels& headerAndPixels) {
    return "embeddedresourceicon:" + encodeBase64(headerAndPixels.data(), 4 * int32_t(headerAndPixels.size()));
}

/// Every icon holds bitmaps. Wine does not answer GetGuiResources, but takes the low half of a handle for the whole.
int countGraphicsObjects() {
    if (const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return count;
    int count = 0;
    for (LONG handle = 1; handle < 4096; ++handle) count += GetObjectType(LongToHandle(handle)) != 0;
    return count;
}

/// An icon file of one blue pixel, and a copy of this program, under names that a URI must escape.
struct IconFiles {
    IconFiles() {
        const uint32_t image[] = {40, 1, 2, MAKELONG(1, 32), 0, 0, 0, 0, 0, 0, blue, 0};
        const uint16_t directory[] = {0, 1, 1, 0x0101, 0, 1, 32, sizeof image, 0, 22, 0};
        scratch.write(L"ä #%.ico", std::string(reinterpret_cast<const char*>(directory), sizeof directory)
                                       .append(reinterpret_cast<const char*>(image), sizeof image));
        wchar_t program[MAX_PATH];
        GetModuleFileNameW(nullptr, program, MAX_PATH);
        REQUIRE(CopyFileW(program, scratch.path(L"ä #%.dll").c_str(), TRUE));
    }

    P<IURI> resourceURI(const char* ending) const {
        return CURI::newInstance("winresicon", windowsPathToURI(module)->getPath() + ending);
    }

    ScratchFolder scratch;
    String icon = makeWCharString(scratch.path(L"ä #%.ico"));
    String module = makeWCharString(scratch.path(L"ä #%.dll"));
};

}  // namespace

TEST_CASE("the makers write their URIs") {
    CHECK(makeSystemIconURI(12)->toString() == "winsysicon:12");
    CHECK(makeIconFileURI(LR"(C:\a b\c#.dll)", -3)->toString() == "iconfile:///C:/a%20b/c%23.dll#-3");
    CHECK(makeIconFileURI(LR"(\\host\share\c.ico)", 0)->toString() == "iconfile://host/share/c.ico#0");

    const auto uri = CWin32IconHandleURI::newInstance(static_cast<HICON>(LongToHandle(-2)));
    uri->detachHandle();
    CHECK(uri->toString() == "winHandle:/4294967294");
}

TEST_CASE("stock icons depend on the release") {
    const struct {
        int32_t index;
        const char *beforeVista, *sinceVista;
    } cases[] = {{-1, "shell32,-1", "shell32,-1"},
                 {0, "shell32.dll,-1", "shell32.dll,-1"},
                 {StockIconProgram, "shell32.dll,-3", "imageres.dll,-15"},
                 {10, "shell32.dll,-302", "imageres.dll,-61"},
                 {12, "explorer.exe,-101", "explorer.exe,-101"},
                 {13, "shell32,-1", "shell32,-1"}};
    for (const auto& [index, beforeVista, sinceVista] : cases) {
        CHECK(win32::detail::stockIconText(index, false) == String("winresicon:") + beforeVista);
        CHECK(win32::detail::stockIconText(index, true) == String("winresicon:") + sinceVista);
        CHECK(getIconFactory()->getStockIconURI(index)->getPath() ==
              (isVersionAtLeast(6, 0) ? sinceVista : beforeVista));
    }
}

TEST_CASE_FIXTURE(IconFiles, "files and modules give the icon that is named, in the small size") {
    const ModuleHandle resources(LoadLibraryExW(scratch.path(L"ä #%.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    const std::string handle = std::to_string(reinterpret_cast<uintptr_t>(resources.get()));
    const struct {
        P<IURI> uri;
        uint32_t color;
    } cases[] = {{windowsPathToURI(icon), blue},
                 {makeIconFileURI(icon, -1), blue},
                 {makeIconFileURI(icon, 0), blue},
                 {CURI::newInstance("ICONFILE", windowsPathToURI(icon)->getPath()), blue},
                 {makeIconFileURI(module, 0), red},
                 {makeIconFileURI(module, 1), green},
                 {makeIconFileURI(module, -102), green},
                 {resourceURI(""), red},
                 {resourceURI(",1"), green},
                 {resourceURI(",-102"), green},
                 {resourceURI(",1x"), red},
                 {CURI::create("winModRes:/*101"), red},
                 {parsed("winModRes://" + handle + "/*102").clone(), green}};
    for (const auto& [uri, color] : cases) {
        CAPTURE(uri->toString());
        const P<IIcon> loaded = load(uri);
        CHECK(loaded->getSize() == smallSize());
        CHECK(pixelsOf(loaded) == Pixels(smallSize().width * smallSize().height, color));
    }
    CHECK(createIcon(loadIconFromURI(windowsPathToURI(icon).get(), 24, 40).release(), true)->getSize() ==
          IconSize{24, 40});
}

TEST_CASE_FIXTURE(IconFiles, "the index -1 names the resource 1, which is the stock icon of the unknown") {
    const auto [width, height] = smallSize();
    const IconHandle expected(
        static_cast<HICON>(LoadImageW(GetModuleHandleW(L"shell32.dll"), L"#1", IMAGE_ICON, width, height, 0)));
    for (const int32_t index : {0, 13}) {
        CHECK(pixelsOf(load(getIconFactory()->getStockIconURI(index))) == pixelsOf(expected.get()));
    }
    CHECK_THROWS_AS(load(resourceURI(",-1")), CError);
    CHECK_THROWS_AS(load("winresicon:,-1"), CError);
}

TEST_CASE_FIXTURE(IconFiles, "the host of a URI is part of the file's path") {
    // The device "." is a host that needs no network.
    const String path = windowsPathToURI(icon)->getPath();
    CHECK(load(CURI::newInstance("iconfile", path, "."))->getSize() == smallSize());
    for (const char* scheme : {"iconfile", "winresicon"}) {
        CHECK_THROWS_AS(load(CURI::newInstance(scheme, path, "no-such-host.invalid")), CError);
    }
}

TEST_CASE("a system icon is the one that the shell draws") {
    const auto info = queryShellFileInfo(L"C:\\", 0, SHGFI_ICON | SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    const IconHandle expected(info.value().hIcon);
    CHECK(pixelsOf(load(makeSystemIconURI(info->iIcon))) == pixelsOf(expected.get()));
}

TEST_CASE_FIXTURE(IconFiles, "an icon that is not there is an error that names the URI") {
    for (const std::string& text : {std::string("winsysicon:999999"), utf8(makeIconFileURI(module, 2)->toString()),
                                    embeddedText({0, 0xFFFFFFFF}), embeddedText({0xFFFFFF00, 0})}) {
        CHECK(descriptionOf<CError>([&] { load(text); }) == "Error loading icon '" + text + "'.");
    }
    for (const std::string text :
         {"iconfile:///C:/none.ico", "file:///C:/none.ico", "http://host/a.ico", "winHandle:/0", "winHandle://",
          "winModRes:/*103", "winModRes://", "winModRes://65540/*101"}) {
        CHECK(descriptionOf<CError>([&] { load(text); }) == "Error loading icon '" + text + "'.");
    }
    CHECK(descriptionOf<CError>([] { load("winresicon:none.dll,1"); }) ==
          "CIconFactory::loadIcon: ResourceIcon with URI: winresicon:none.dll,1 could not be loaded");
    for (const char* text : {"winsysicon:1x", "winHandle:/-1", "winModRes://x/*101", "iconfile:///C:/a.dll#x"}) {
        CHECK_THROWS_AS(load(text), CParseError);
    }
}

TEST_CASE("an address that is no module's is never read, nor cut down to one that is") {
    const GuardedBytes bytes("MZ");
    const auto unreadable = reinterpret_cast<uintptr_t>(bytes.data() + bytes.size());
    const auto program = reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr));
    for (const std::string& address :
         {std::to_string(unreadable), std::to_string(program + (1ull << 32)), "-" + std::to_string(program)}) {
        const std::string text = "winModRes://" + address + "/*101";
        CHECK(descriptionOf<CError>([&] { load(text); }) == "Error loading icon '" + text + "'.");
    }
}

TEST_CASE("an embedded icon keeps its pixels, whichever way its rows were stored") {
    const Pixels topDown{red, green, blue, 0x80123456, 0, 0xFFFFFFFF};
    const Pixels bottomUp{0x80123456, 0, 0xFFFFFFFF, red, green, blue};
    const std::string text = "embeddedresourceicon:AwAAAAIAAAAAAP//AP8A//8AAP9WNBKAAAAAAP////8";
    CHECK(utf8(getIconFactory()->makeEmbeddedIconURI(&topDown[0], 12, 2)->toString()) == text);
    CHECK(utf8(getIconFactory()->makeEmbeddedIconURI(&bottomUp[3], -12, 2)->toString()) == text);
    for (const char* ending : {"", "%00", "=", "AAAA"}) {
        const P<IIcon> icon = load(text + ending);
        CHECK(icon->getSize() == IconSize{3, 2});
        CHECK(pixelsOf(icon) == topDown);
    }

    // The text of this width begins with a slash.
    const Pixels wide(252, green);
    CHECK(pixelsOf(load(utf8(getIconFactory()->makeEmbeddedIconURI(wide.data(), 4 * 252, 1)->toString()))) == wide);

    // And that of this width with two, so that it reads back as an authority and a path.
    const Pixels wider(0xF0FF, green);
    const std::string widerText = utf8(getIconFactory()->makeEmbeddedIconURI(wider.data(), 4 * 0xF0FF, 1)->toString());
    CHECK(widerText.starts_with("embeddedresourceicon://"));
    CHECK(pixelsOf(load(widerText)) == wider);
}

TEST_CASE("embedded data must be as long as its header says") {
    const std::string whole = embeddedText({1, 1, red});
    for (const std::string& text : {embeddedText({}), embeddedText({1}), embeddedText({2, 2, red, red, red}),
                                    embeddedText({0x10000, 0x4000}), embeddedText({0x80000000, 0x80000000, red}),
                                    embeddedText({1, 0xFFFFFFFF, red}), whole.substr(0, whole.size() - 2) + "%00"}) {
        CHECK_THROWS_AS(load(text), CEndOfStreamError);
    }

    const P<IIconFactory>& factory = getIconFactory();
    CHECK_THROWS_AS(factory->makeEmbeddedIconURI(&red, 3, 1), CInvalidArgError);
    CHECK_THROWS_AS(factory->makeEmbeddedIconURI(nullptr, 4, 1), CInvalidArgError);
    CHECK_THROWS_AS(factory->makeEmbeddedIconURI(&red, INT32_MIN, 2), CInvalidArgError);
}

TEST_CASE("a handle URI keeps its handle, and every load of it or of its text gets a copy") {
    const HICON original = newMonochromeIcon();
    P<IURI> uri = makeHandleIconURI(original);
    for (const P<IURI>& source : {uri, uri, P<IURI>(CURI::create(uri->toString()))}) {
        const HICON copy = handleOf(load(source));
        CHECK_FALSE(isAlive(copy));
        CHECK(isAlive(original));
    }
    CHECK_THROWS_AS(load("winHandle:/" + std::to_string(HandleToULong(original) + (1ull << 32))), CError);

    const P<IIcon> survivor = load(uri);
    uri = nullptr;
    CHECK_FALSE(isAlive(original));
    CHECK(survivor->getSize() == IconSize{32, 24});
}

TEST_CASE("a handle that is shared, lent or detached is not destroyed") {
    const auto [width, height] = smallSize();
    const HANDLE shared = LoadImageW(GetModuleHandleW(nullptr), L"#101", IMAGE_ICON, width, height, LR_SHARED);
    CHECK(handleOf(load("winModRes:/*101")) != shared);
    CHECK(load("winModRes://0/*32512"));

    const IconHandle mine(newMonochromeIcon());
    createIcon(mine.get(), false);
    CWin32IconHandleURI::newInstance(mine.get())->detachHandle();
    CHECK(isAlive(mine.get()));
}

TEST_CASE_FIXTURE(IconFiles, "repeated loads leave no handle behind") {
    const P<IURI> uris[] = {makeSystemIconURI(0),
                            windowsPathToURI(icon),
                            makeIconFileURI(icon, -1),
                            makeIconFileURI(module, 1),
                            resourceURI(",1"),
                            getIconFactory()->getStockIconURI(0),
                            getIconFactory()->makeEmbeddedIconURI(&red, 4, 1),
                            makeHandleIconURI(newMonochromeIcon()),
                            CURI::create("winModRes:/*102")};
    for (const P<IURI>& uri : uris) {
        CAPTURE(uri->toString());
        load(uri);
        const int before = countGraphicsObjects();
        for (int round = 0; round < 5; ++round) load(uri)->getSize();
        CHECK(countGraphicsObjects() == before);

        const P<IIcon> held = load(uri);
        CHECK(countGraphicsObjects() > before);
    }
}

TEST_CASE("a damaged URI gives an icon or an error") {
    const P<IURI> handle = makeHandleIconURI(newMonochromeIcon());
    const std::string program = std::to_string(reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr)));
    Mutations mutations;
    int icons = 0, errors = 0;
    for (const std::string& valid :
         {std::string("winsysicon:1"), std::string("iconfile:///C:/a.ico#-1"), std::string("winresicon:a.dll,-4"),
          embeddedText({2, 1, red, blue}), utf8(handle->toString()), "winModRes://" + program + "/*101"}) {
        const size_t rest = valid.find(':') + 1;
        for (int round = 0; round < 200; ++round) {
            try {
                icons += load(valid.substr(0, rest) + mutations.of(valid.substr(rest), "/019-,*#%:A+\xe9"))
                             ->getSize()
                             .width > 0;
            } catch (const CError&) {
                ++errors;
            }
        }
    }
    CHECK(icons > 0);
    CHECK(icons + errors == 1200);
}
