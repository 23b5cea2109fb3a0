#include <kova/core/object/Casts.h>
#include <kova/storage/filetypes/win32/CFileTypesManager.h>
#include <kova/storage/filetypes/win32/detail/Categories.h>
#include <kova/storage/icons/IIconFactory.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/win32/ShellFileInfo.h>

#include <support/ScratchKey.h>
#include <support/Threads.h>
#include <support/URIs.h>

#include <functional>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;

namespace {

using Texts = std::vector<std::string>;

std::string extensionsOf(const IFileType* type) {
    std::string text;
    const P<IConstEnum> extensions = type->getExtensions();
    while (extensions->hasNext()) text += utf8(nextAsString(extensions.get()));
    return text;
}

std::string iconOf(const IFileType* type) { return utf8(type->getIconURI()->toString()); }

/// Hands each type to the function that the enumeration's context points to.
class Visitor : public IFileTypeVisitor {
public:
    using Visit = std::function<bool(IFileType*)>;

    bool visitFileType(IFileType* type, void* context) override { return (*static_cast<Visit*>(context))(type); }
};

/// A new manager, in a process whose HKEY_CLASSES_ROOT is a key of the test's own.
class Fixture {
public:
    Fixture() { REQUIRE(RegOverridePredefKey(HKEY_CLASSES_ROOT, key_.get()) == ERROR_SUCCESS); }

    ~Fixture() { RegOverridePredefKey(HKEY_CLASSES_ROOT, nullptr); }

    void set(const std::wstring& key, const std::wstring& value) {
        REQUIRE(RegSetValueW(key_.get(), key.c_str(), REG_SZ, value.c_str(), 0) == ERROR_SUCCESS);
    }

    void associate(const std::wstring& extension, const std::wstring& description, const wchar_t* icon = nullptr) {
        const std::wstring fileClass = L"file" + extension;
        set(extension, fileClass);
        set(fileClass, description);
        if (icon) set(fileClass + L"\\DefaultIcon", icon);
    }

    bool enumerate(Visitor::Visit visit) {
        Visitor visitor;
        return manager.enumerateFileTypes(&visitor, &visit);
    }

    /// The extensions that an enumeration shows until it is stopped at the `limit`.
    Texts listed(size_t limit = SIZE_MAX) {
        Texts seen;
        const bool finished = enumerate([&](IFileType* type) {
            seen.push_back(extensionsOf(type));
            return seen.size() < limit;
        });
        CHECK(finished == (seen.size() < limit));
        return seen;
    }

    P<IFileType> typeOfFile(const char* text) {
        const CURI uri = parsed(text);
        return manager.getFileTypeOfFile(&uri);
    }

    CFileTypesManager manager;

private:
    ScratchKey key_;
};

P<CFileType> member(const char* extension, int32_t perceivedType, int32_t iconIndex) {
    P<CFileType> type = createFileType();
    type->addExtension(extension);
    type->setPerceivedType(perceivedType);
    type->setIconIndex(iconIndex);
    return type;
}

}  // namespace

TEST_CASE_FIXTURE(Fixture, "an extension's type is kept once it is found, for every case of its letters") {
    CHECK(!manager.getFileTypeOfExtension(L".Äb"));
    associate(L".äb", L"Größe", L"a.dll,1");
    const P<IFileType> type = manager.getFileTypeOfExtension(L".Äb");
    REQUIRE(type);
    CHECK(type->getDescription() == L"Größe");
    CHECK(extensionsOf(type.get()) == ".Äb");
    CHECK(checkedCast<IWin32FileType>(type.get())->getPerceivedType() == PerceivedUnspecified);

    CHECK(manager.getFileTypeOfExtension(L".äB") == type);
    CHECK(typeOfFile("http://host/x.y.ÄB") == type);
}

TEST_CASE_FIXTURE(Fixture, "threads that ask for new extensions together get the same types") {
    std::vector<String> extensions;
    for (int number = 0; number < 40; ++number) {
        const std::wstring extension = L".k" + std::to_wstring(number);
        associate(extension, L"A kind", L"a.dll,1");
        extensions.push_back(makeWCharString(extension));
    }
    std::vector<P<IFileType>> found[4];
    runTogether(std::size(found), [&](int thread) {
        for (const String& extension : extensions) found[thread].push_back(manager.getFileTypeOfExtension(extension));
    });
    REQUIRE(found[0].back());
    for (const auto& types : found) CHECK((types == found[0]));
}

TEST_CASE_FIXTURE(Fixture, "an association's icon location becomes a resource URI") {
    const std::string program = utf8(getIconFactory()->getStockIconURI(StockIconProgram)->toString());
    const struct {
        const wchar_t *extension, *location;
        std::string expected;
    } cases[] = {{L".k1", L"shell32.dll,-4", "winresicon:shell32.dll,-4"},
                 {L".k2", LR"("C:\a b\'c'.dll",3)", "winresicon:/C:/a%20b/c.dll,3"},
                 {L".k3", LR"(\\host\share\c.ico,0)", "winresicon://host/share/c.ico,0"},
                 {L".EXE", L"%1", program}};
    for (const auto& [extension, location, expected] : cases) {
        associate(extension, L"A kind", location);
        CHECK(iconOf(manager.getFileTypeOfExtension(extension).get()) == expected);
    }
    CHECK(getIconFactory()->loadIcon(manager.getFileTypeOfExtension(".k1")->getIconURI().get()));

    associate(L".k4", L"A kind", L"\"\"");
    CHECK(!manager.getFileTypeOfExtension(".k4"));
}

TEST_CASE_FIXTURE(Fixture, "without an icon location the shell's icon is taken, and else the stock one") {
    associate(L".k5", L"A kind");
    constexpr UINT flags = SHGFI_USEFILEATTRIBUTES | SHGFI_SYSICONINDEX | SHGFI_SMALLICON;
    const int index = queryShellFileInfo(L"*.k5", FILE_ATTRIBUTE_NORMAL, flags).value().iIcon;
    const P<IFileType> type = manager.getFileTypeOfExtension(".k5");
    CHECK(type->getDescription() == "A kind");
    CHECK(iconOf(type.get()) == (index > 0 ? "winsysicon:" + std::to_string(index)
                                           : utf8(getIconFactory()->getStockIconURI(StockIconFile)->toString())));
}

TEST_CASE_FIXTURE(Fixture, "each folder, program and shortcut has a type of its own") {
    const P<IFileType> program = typeOfFile("file:///C:/none/a.EXE"), folder = typeOfFile("file:///C:/none/a.exe/");
    CHECK(extensionsOf(program.get()) == ".exe");
    CHECK(typeOfFile("file:///c:/NONE/A.exe") == program);
    CHECK(typeOfFile("file:///C:/none/b.exe") != program);
    CHECK(typeOfFile("file:///C:/none/a.lnk") != typeOfFile("file:///C:/none/b.lnk"));
    CHECK(folder->getDescription() != program->getDescription());
    CHECK(iconOf(folder.get()) != iconOf(program.get()));

    const P<IFileType> remote = typeOfFile("http://host/a.lnk");
    CHECK((!remote || remote != typeOfFile("http://host/a.lnk")));
    CHECK((!remote || remote != typeOfFile("file:///C:/none/plain")));
}

TEST_CASE_FIXTURE(Fixture, "the scan passes over keys of one character, and ends at the first that is no extension") {
    set(L"*", L"");
    associate(L".Ka", L"First kind");
    associate(L".kb", L"Second kind");
    Texts seen;
    CHECK(enumerate([&](IFileType* type) {
        seen.push_back(extensionsOf(type) + " " + utf8(type->getDescription()));
        CHECK(iconOf(type).starts_with("winsysicon:"));
        return !checkedCast<IWin32FileType>(type)->isCategory();
    }));
    CHECK(seen == Texts{".Ka First kind", ".kb Second kind"});

    set(L"-early", L"");
    manager = CFileTypesManager();
    CHECK(listed().empty());
}

TEST_CASE_FIXTURE(Fixture, "only a scan that runs to its end fixes the list") {
    for (const wchar_t* extension : {L".kb", L".kc", L".kd"}) associate(extension, L"A kind");
    CHECK(listed(2) == Texts{".kb", ".kc"});
    CHECK_THROWS_AS(enumerate([](IFileType*) -> bool { throw CParseError(); }), CParseError);

    associate(L".ka", L"A kind");
    CHECK(manager.enumerateFileTypes(nullptr));
    associate(L".ke", L"A kind");
    CHECK(listed() == Texts{".ka", ".kb", ".kc", ".kd"});
    CHECK(listed(1) == Texts{".ka"});
}

TEST_CASE_FIXTURE(Fixture, "a visitor may enumerate in its turn") {
    for (const wchar_t* extension : {L".ka", L".kb"}) associate(extension, L"A kind");
    CHECK(enumerate([&](IFileType*) { return listed() == Texts{".ka", ".kb"}; }));
    CHECK(listed() == Texts{".ka", ".kb"});
}

TEST_CASE("categories gather the extensions of their perceived type, with the first icon that says something") {
    getStringLocalizer()->setString("kova.CFileTypesManager.AudioFiles", L"Klänge");
    Texts seen;
    for (const P<CFileType>& category : win32::detail::makeCategories(
             {member(".sys", 7, 0), member(".zip", 5, 1), member(".txt", 1, 2), member(".bmp", 2, 0),
              member(".doc", 6, 3), member(".gif", 2, 4), member(".png", 2, 5), member(".wav", 3, 6)})) {
        CHECK(category->isCategory());
        seen.push_back(std::to_string(category->getPerceivedType()) + " " + utf8(category->getDescription()) + " " +
                       extensionsOf(category.get()) + " " + iconOf(category.get()));
    }
    CHECK(seen == Texts{"2 Image Files .bmp.gif.png winsysicon:4", "3 Klänge .wav winsysicon:6",
                        "1 Text Files .txt winsysicon:2", "5 Compressed Files .zip winsysicon:1",
                        "7 System Files .sys winsysicon:0"});
}
