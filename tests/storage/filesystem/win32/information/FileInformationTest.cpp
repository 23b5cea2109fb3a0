#include <kova/core/errors/URIErrors.h>
#include <kova/storage/filesystem/win32/CFileSystem.h>
#include <kova/storage/filesystem/win32/information/CFileTimes.h>
#include <kova/storage/filesystem/win32/information/detail/VersionResource.h>

#include <support/FileFacts.h>
#include <support/GuardedBytes.h>
#include <support/ScratchFolder.h>
#include <support/URIs.h>

using namespace kova;
using namespace kova::test;
using namespace kova::win32;

namespace {

template <class T>
std::string bytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string terminated(const std::wstring& text) {
    return {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)};
}

std::string padded(std::string bytes) { return bytes.append((4 - bytes.size() % 4) % 4, '\0'); }

/// One node of a version resource. The length of a text counts characters, and any other bytes.
std::string node(const std::wstring& key, const std::string& value, const std::vector<std::string>& children = {},
                 bool isText = false) {
    const WORD header[] = {0, WORD(isText ? value.size() / 2 : value.size()), isText};
    std::string bytes = padded(bytesOf(header) + terminated(key)) + value;
    for (const std::string& child : children) bytes = padded(bytes) + child;
    return bytes.replace(0, 2, bytesOf(WORD(bytes.size())));
}

std::string text(const std::wstring& name, const std::wstring& value) {
    return node(name, terminated(value), {}, true);
}

std::string fixedPart() {
    VS_FIXEDFILEINFO fixed = {};
    fixed.dwSignature = VS_FFI_SIGNATURE;
    fixed.dwFileVersionMS = 0x0001'FFFF;
    fixed.dwFileVersionLS = 0x8000'0004;
    fixed.dwProductVersionMS = fixed.dwProductVersionLS = 0x0009'0009;
    return bytesOf(fixed);
}

/// German comes first in the table of languages, and last among the texts.
const WORD languages[] = {0x0407, 0x04B0, 0x0409, 0x04B0};

std::string resource(const std::vector<std::string>& texts, const std::string& fixed = fixedPart(),
                     const std::string& translation = bytesOf(languages)) {
    const std::string english = node(L"040904b0", "", {text(L"CompanyName", L"English")});
    return node(L"VS_VERSION_INFO", fixed,
                {node(L"VarFileInfo", "", {node(L"Translation", translation)}),
                 node(L"StringFileInfo", "", {english, node(L"040704b0", "", texts)})});
}

/// The version and the company's name, read from bytes that nothing follows.
std::string summaryOf(const std::string& resource) {
    const GuardedBytes guarded(resource);
    const std::span<const uint8_t> bytes(guarded.data(), guarded.size());
    const P<IVersion> version = win32::detail::findVersion(bytes);
    return (version ? utf8(version->toString()) : "none") + "/" +
           utf8(win32::detail::findVersionText(bytes, L"CompanyName"));
}

std::vector<String> textsOf(const IFileInformation& file) {
    return {file.getCompanyName(), file.getLegalCopyright(), file.getLegalTrademarks(), file.getOriginalFilename(),
            file.getProductName(), file.getProductVersion(), file.getFileDescription(), file.getInternalName()};
}

P<IFileInformation> informationOf(const std::wstring& path) {
    return CFileSystem().getFileInformation(uriOf(path).get());
}

}  // namespace

TEST_CASE("a library tells its version, and its texts in its first language") {
    std::vector<std::string> texts;
    std::vector<String> expected;
    for (const std::wstring name : {L"CompanyName", L"LegalCopyright", L"LegalTrademarks", L"OriginalFilename",
                                    L"ProductName", L"ProductVersion", L"FileDescription", L"InternalName"}) {
        texts.push_back(text(name, L"© " + name));
        expected.push_back(makeWCharString(L"© " + name));
    }
    const ScratchFolder scratch;
    const std::wstring path = scratch.path(L"library.dll");
    REQUIRE(CopyFileW(LR"(C:\windows\system32\lz32.dll)", path.c_str(), TRUE));
    std::string bytes = resource(texts);
    const HANDLE update = BeginUpdateResourceW(path.c_str(), TRUE);
    REQUIRE(UpdateResourceW(update, RT_VERSION, MAKEINTRESOURCEW(VS_VERSION_INFO), 0, bytes.data(), bytes.size()));
    REQUIRE(EndUpdateResourceW(update, FALSE));

    const P<IFileInformation> file = informationOf(path);
    CHECK(textsOf(*file) == expected);
    const P<IVersion> version = file->getVersion();
    REQUIRE(version);
    CHECK(version->toString() == "1.65535.32768.4");
    CHECK(std::vector{version->getMajor(), version->getMinor(), version->getBuild(), version->getRevision(),
                      version->getExtraValue(), version->getKind()} == std::vector{1, 65535, 32768, 4, 0, 5});
}

TEST_CASE("a plain file has a size and times, and nothing else") {
    const ScratchFolder scratch;
    scratch.write(L"plain.txt", "four");
    setTimes(scratch.path(L"plain.txt"));
    CHECK(win32::CFileTimes(scratch.uri(L"plain.txt").get()).getLastAccessTime() == accessTime / 1000);

    const P<IFileInformation> file = informationOf(scratch.path(L"plain.txt"));
    for (const String& text : textsOf(*file)) CHECK((text->isEmpty() && !text->isNull()));
    CHECK_FALSE(file->getVersion());
    CHECK(file->getFileSize() == 4);
    CHECK(file->getFileTimes()->getLastWriteTime() == writeTime / 1000);
    CHECK_THROWS_AS(informationOf(scratch.path(L"missing.txt")), CFileNotFoundError);
}

TEST_CASE("what a version resource does not hold whole is absent") {
    const std::string company = text(L"CompanyName", L"Firma"), whole = resource({company});
    CHECK(summaryOf(whole) == "1.65535.32768.4/Firma");
    CHECK(summaryOf(resource({company}, "")) == "none/Firma");
    CHECK(summaryOf(resource({company}, fixedPart().substr(0, 12))) == "none/Firma");
    CHECK(summaryOf(resource({company}, fixedPart(), "\7\4")) == "1.65535.32768.4/");
    CHECK(summaryOf(node(L"VS_VERSION_INFO", fixedPart())) == "1.65535.32768.4/");

    // A text without a value, which the next node follows, and one without a terminator, which nothing does.
    CHECK(summaryOf(resource({node(L"CompanyName", "", {}, true), text(L"Next", L"x")})) == "1.65535.32768.4/");
    CHECK(summaryOf(resource({node(L"CompanyName", "a\1b\1", {}, true)})) == "1.65535.32768.4/");

    // A fixed part that claims more than there is.
    CHECK(summaryOf(node(L"VS_VERSION_INFO", "1234").replace(2, 2, bytesOf(WORD(52)))) == "none/");

    // Nodes where the search goes on past the end: one that begins there, and a table that claims more than there is.
    CHECK(summaryOf(resource({std::string("\2\0", 2)})) == "1.65535.32768.4/");
    std::string longTable = resource({text(L"Other", L"x")});
    const std::string key = terminated(L"040704b0");
    longTable.replace(longTable.find(key) - 6, 2, bytesOf(WORD(0xFFFF)));
    CHECK(summaryOf(longTable) == "1.65535.32768.4/");
    for (size_t size = 0; size < whole.size(); ++size) CHECK(summaryOf(whole.substr(0, size)) == "none/");
}

TEST_CASE("times are read of a folder and of a file that is being written, and are 0 for what cannot be reached") {
    const ScratchFolder scratch;
    scratch.write(L"sub\\file", "");
    for (const wchar_t* name : {L"sub\\", L"sub\\file"}) setTimes(scratch.path(name));
    const FileHandle writer(
        CreateFileW(scratch.path(L"sub\\file").c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    REQUIRE(writer);

    for (const wchar_t* name : {L"sub\\", L"sub\\file"}) {
        const win32::CFileTimes times(scratch.uri(name).get());
        CHECK(times.getLastWriteTime() == writeTime / 1000);
        CHECK(times.getCreationTime() == creationTimeOf(scratch.path(name)) / 1000);
    }
    for (const P<IURI>& uri : {scratch.uri(L"missing"), P<IURI>(CURI::create("shellid:/"))}) {
        const win32::CFileTimes times(uri.get());
        CHECK((times.getCreationTime() | times.getLastAccessTime() | times.getLastWriteTime()) == 0);
    }
}
