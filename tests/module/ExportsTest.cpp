#include <kova/win32/SystemLibrary.h>
#include <kova/win32/UniqueHandle.h>

#include <support/Test.h>
#include <support/Threads.h>

#include <atomic>
#include <map>
#include <set>
#include <vector>

using namespace kova;
using namespace kova::test;

namespace {

using Export = const void*();

constexpr wchar_t plugIn[] = L"corvexa.dll";

/// The plug-in, loaded, and the tables of its image.
class Image {
public:
    Image() { REQUIRE(bool(module_)); }

    Export* find(const char* nameOrOrdinal) const { return win32::findFunction<Export>(module_.get(), nameOrOrdinal); }

    template <class T>
    const T* at(ULONG_PTR address) const {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(module_.get()) + address);
    }

    const IMAGE_NT_HEADERS& headers() const { return *at<IMAGE_NT_HEADERS>(at<IMAGE_DOS_HEADER>(0)->e_lfanew); }

    template <class T>
    const T* directory(int entry) const {
        return at<T>(headers().OptionalHeader.DataDirectory[entry].VirtualAddress);
    }

    /// The names of the imported functions, by library in lower case.
    std::map<std::string, std::vector<std::string>> imports() const {
        std::map<std::string, std::vector<std::string>> result;
        for (auto* library = directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); library->Name;
             ++library) {
            auto& functions = result[utf8(String(at<char>(library->Name)).toLowerCase())];
            for (auto* entry = at<ULONG_PTR>(library->OriginalFirstThunk); *entry; ++entry) {
                if (IMAGE_SNAP_BY_ORDINAL(*entry)) continue;
                functions.emplace_back(at<char>(*entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)));
            }
        }
        return result;
    }

private:
    win32::ModuleHandle module_{LoadLibraryW(plugIn)};
};

/// Windows' headers hide most of what is newer than XP from our own code. These are the families that a routine of the
/// compiler's libraries, or the C runtime's headers, can bring in all the same, and those that the headers declare for
/// XP although only later releases, or only its 64-bit edition, have them.
bool isNewerThanXP(std::string_view function) {
    for (const char* family :
         {"GetTickCount64",    "ConditionVariable", "SRWLock",        "InitOnce",      "Fls",
          "PreciseAsFileTime", "ByHandleEx",        "FinalPathName",  "LocaleName",    "_locale",
          "_output_format",    "RegGetValue",       "RegDeleteKeyEx", "ReflectionKey", "PredefinedCacheEx",
          "FsRedirection",     "GetThreadId",       "FirstStreamW",   "NextStreamW",   "StackGuarantee",
          "ProcessorNumber",   "SearchPathMode"}) {
        if (function.find(family) != function.npos) return true;
    }
    return function.ends_with("_s") || function.ends_with("_l");
}

}  // namespace

TEST_CASE("the image is a relocatable, DEP-compatible DLL for Windows 5.01") {
    const Image image;
    const auto& [signature, file, optional] = image.headers();
    CHECK((file.Characteristics & (IMAGE_FILE_DLL | IMAGE_FILE_RELOCS_STRIPPED)) == IMAGE_FILE_DLL);
    CHECK(optional.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC].Size > 0);
    CHECK((optional.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE) != 0);
    CHECK((optional.DllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT) != 0);
    CHECK(optional.MajorSubsystemVersion == 5);
    CHECK(optional.MinorSubsystemVersion == 1);
#ifndef _WIN64
    CHECK(file.Machine == IMAGE_FILE_MACHINE_I386);
    CHECK(optional.Magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC);
#endif
}

TEST_CASE("the image exports exactly two names, at the ordinals 1 and 2") {
    const Image image;
    const auto* exports = image.directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    CHECK(std::string(image.at<char>(exports->Name)) == "corvexa.dll");
    CHECK(exports->NumberOfFunctions == 2);

    std::map<std::string, DWORD> ordinals;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        const char* name = image.at<char>(image.at<DWORD>(exports->AddressOfNames)[i]);
        ordinals[name] = exports->Base + image.at<WORD>(exports->AddressOfNameOrdinals)[i];
    }
    CHECK(ordinals == std::map<std::string, DWORD>{{"corvexa_getPrefix", 1}, {"corvexa_getProtocol", 2}});
}

TEST_CASE("the image holds the whole framework, and imports only from Windows XP") {
    // Each of these ships with XP and serves some part of the framework, so one that is not imported means a part of
    // the framework that the linker left out.
    const std::set<std::string> shipped = {"advapi32.dll", "comctl32.dll", "gdi32.dll",   "iphlpapi.dll",
                                           "kernel32.dll", "msvcrt.dll",   "ole32.dll",   "shell32.dll",
                                           "shlwapi.dll",  "user32.dll",   "version.dll", "winmm.dll"};
    const auto imports = Image().imports();
    for (const std::string& library : shipped) CHECK_MESSAGE(imports.contains(library), library);
    for (const auto& library : imports) {
        CHECK_MESSAGE(shipped.contains(library.first), library.first);
        for (const std::string& function : library.second) CHECK_FALSE_MESSAGE(isNewerThanXP(function), function);
    }
}

TEST_CASE("both exports are one function that gives null, on every thread and after every load") {
    for (int load = 0; load < 5; ++load) {
        REQUIRE_FALSE(GetModuleHandleW(plugIn));
        const Image image;
        Export* const ask = image.find("corvexa_getPrefix");
        REQUIRE(bool(ask));
        for (const char* other :
             std::vector<const char*>{"corvexa_getProtocol", MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(2)}) {
            CHECK(bool(image.find(other) == ask));
        }

        std::atomic<int> nulls = 0;
        runTogether(4, [&](int) { nulls += ask() == nullptr; });
        CHECK(nulls == 4);
    }
}
