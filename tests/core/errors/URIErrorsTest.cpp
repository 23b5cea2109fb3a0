#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/core/errors/URIErrors.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/win32/Api.h>

#include <support/URIs.h>

using namespace kova;
using namespace kova::test;

namespace {

constexpr uint32_t codeWithoutMessage = 0x2FFF'FFF0;

}  // namespace

TEST_CASE("URI errors name their URI, and their clones keep class and URI") {
    const CURI file(L"file:///C:/a%20b/€.txt"), other(L"s:/a%20b");
    const struct {
        const CURIError& error;
        const char* description;
        const IURI* uri;
    } cases[] = {
        {CURIError(makeLatin1String("%URI%, %URI%"), &file), R"(C:\a b\€.txt, C:\a b\€.txt)", &file},
        {CURIError(null, &file), "Unspecified error", &file},
        {CFileError("at %URI%", &other), "at s:/a%20b", &other},
        {CFileError("at %URI%"), "at <uri unknown>", nullptr},
        {CFileNotFoundError(), "The file was not found.", nullptr},
        {CFileNotFoundError("No %URI%."), "No <uri unknown>.", nullptr},
        {CFileNotFoundError(&file), R"(The file 'C:\a b\€.txt' was not found.)", &file},
        {CFileNotFoundError("Sorry.", &other), "The file 's:/a%20b' was not found. Sorry.", &other},
        {CURITypeNotSupportedError(), "This type URI is not supported.", nullptr},
        {CURITypeNotSupportedError(&file), "This type of URI ('file:///C:/a%20b/€.txt') is not supported.", &file},
        {CURIFormatError(), "The URI has an invalid format.", nullptr},
        {CURIFormatError(&file), "The URI ('file:///C:/a%20b/€.txt') has an invalid format.", &file}};
    for (const auto& [error, description, uri] : cases) {
        CHECK(utf8(error.getDescription()) == description);
        CHECK(utf8(error.getTitle()) == "Error");
        REQUIRE(bool(error.getURI()) == bool(uri));
        if (uri) CHECK((error.getURI().get() != uri && error.getURI()->toString() == uri->toString()));

        const P<CException> clone = error.clone();
        REQUIRE(typeid(*clone) == typeid(error));
        CHECK(static_cast<const CURIError&>(*clone).getURI() == error.getURI());
    }
    CHECK_THROWS_AS(CFileNotFoundError(static_cast<const IURI*>(nullptr)), CInvalidArgError);
}

TEST_CASE("the texts of URI errors can be localized") {
    const CURI uri(L"file:///C:/€");
    for (const char* name : {"CFileNotFoundError", "CURITypeNotSupportedError", "CURIFormatError"}) {
        getStringLocalizer()->setString("kova." + String(name) + ".Desc", makeLatin1String("%FILE% %URI%"));
        getStringLocalizer()->setString("kova." + String(name) + ".GeneralDesc", name);
    }
    CHECK(utf8(CFileNotFoundError(&uri).getDescription()) == R"(C:\€ %URI%)");
    CHECK(utf8(CURITypeNotSupportedError(&uri).getDescription()) == "%FILE% file:///C:/€");
    CHECK(utf8(CURIFormatError(&uri).getDescription()) == "%FILE% file:///C:/€");
    CHECK(utf8(CFileNotFoundError().getDescription()) == "CFileNotFoundError");
    CHECK(utf8(CURITypeNotSupportedError().getDescription()) == "CURITypeNotSupportedError");
    CHECK(utf8(CURIFormatError().getDescription()) == "CURIFormatError");
    getStringLocalizer()->clear();
}

TEST_CASE("raising an error does not create the system service and its window") {
    const CURI uri(L"file:///C:/x");
    CHECK_THROWS_AS(throwSystemError(ERROR_FILE_NOT_FOUND, null, &uri), CFileNotFoundError);
    WNDCLASSW found;
    CHECK(!GetClassInfoW(GetModuleHandleW(nullptr), L"kova.win32.CMessageWindow.WindowClass", &found));
}

TEST_CASE("an invalid volume id has a title of its own") {
    const CInvalidVolumeIDError error(L"osfs:€");
    CHECK(utf8(error.getDescription()) == "Invalid volume id: osfs:€");
    CHECK(utf8(error.clone()->getTitle()) == "Invalid Volume ID Error");
}

TEST_CASE("Windows' messages come without their line break, and with their inserts") {
    for (const uint32_t code : {ERROR_ACCESS_DENIED, ERROR_BAD_EXE_FORMAT}) {
        wchar_t expected[512];
        REQUIRE(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, expected,
                               std::size(expected), nullptr));
        CHECK(getSystemMessage(code) + L"\r\n" == expected);
    }
    CHECK(getSystemMessage(codeWithoutMessage)->isEmpty());
    CHECK(!getSystemMessage(codeWithoutMessage)->isNull());
}

TEST_CASE("a missing file or path becomes the file-not-found error") {
    const CURI uri(L"file:///C:/x");
    const String noURI = L"subject";
    for (const uint32_t code : {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND}) {
        const std::string message = utf8(getSystemMessage(code));
        const struct {
            String text;
            const IBase* subject;
            std::string expected;
        } cases[] = {{null, &uri, R"(The file 'C:\x' was not found.)"},
                     {"(%ERRORDESC%)", &uri, R"(The file 'C:\x' was not found. ()" + message + ")"},
                     {"", noURI.get(), "The file was not found."},
                     {"(%ERRORDESC%)", nullptr, "(" + message + ")"}};
        for (const auto& row : cases) {
            CHECK(descriptionOf<CFileNotFoundError>([&] { throwSystemError(code, row.text, row.subject); }) ==
                  row.expected);
        }
    }
}

TEST_CASE("any other code becomes a plain error with Windows' message") {
    const std::string denied = utf8(getSystemMessage(ERROR_ACCESS_DENIED));
    const struct {
        uint32_t code;
        String text;
        std::string expected;
    } cases[] = {{ERROR_ACCESS_DENIED, null, denied},
                 {ERROR_ACCESS_DENIED, "Failed (%ERRORDESC%).", "Failed (" + denied + ")."},
                 {ERROR_ACCESS_DENIED, "", ""},
                 {codeWithoutMessage, null, ""}};
    const CURI uri(L"file:///C:/x");
    for (const auto& [code, text, expected] : cases) {
        try {
            throwSystemError(code, text, &uri);
        } catch (const CError& error) {
            CHECK(typeid(error) == typeid(CError));
            CHECK(utf8(error.getDescription()) == expected);
        }
    }
}
