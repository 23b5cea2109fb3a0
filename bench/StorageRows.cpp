// The files of these rows are made in the current folder, which the runner removes.
#include <kova/storage/filesystem/IFileObjectCursor.h>
#include <kova/storage/filesystem/IFileSystemManager.h>
#include <kova/storage/paths/IPathes.h>
#include <kova/storage/streams/Base64.h>
#include <kova/storage/streams/IStreamManager.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/UniqueHandle.h>
#include <kova/win32/WideText.h>

#include "Race.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <wincrypt.h>

using namespace kova;
using namespace kova::win32;

namespace bench {

namespace {

String pathOf(const std::wstring& name) {
    const String folder = fillText([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
    return folder + L"\\" + name.c_str();
}

std::vector<uint8_t> randomBytes(size_t count) {
    std::vector<uint8_t> bytes(count);
    // The generator starts from its default seed, so each run gets the same bytes. Each 32-bit
    // number is cut to its low 8 bits.
    std::ranges::generate(bytes, std::mt19937());
    return bytes;
}

void writeFile(const String& path, const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, released at the end of this statement and so before a caller
    // opens the file to read it.
    openOutStream(windowsPathToURI(path).get())->write(bytes.data(), static_cast<int32_t>(bytes.size()));
}

void base64() {
    const std::vector<uint8_t> bytes = randomBytes(1 << 20);
    // Base64 turns 3 bytes into 4 characters, so 1,048,576 bytes need 1,398,104. The buffer below
    // has 2,097,152, which leaves room for a terminator too.
    const auto size = static_cast<int32_t>(bytes.size());
    // Both sides write to the caller's buffer, which is the only way that the baseline has.
    std::string text(2 * bytes.size(), '\0');
    const auto ours = [&] {
        encodeBase64(bytes.data(), size, text.data());
        return text.data();
    };
    const auto baseline = [&] {
        // The call takes the capacity in this variable and overwrites it with the length written,
        // so it must be set anew each time.
        auto length = static_cast<DWORD>(text.size());
        return CryptBinaryToStringA(bytes.data(), size, CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, text.data(),
                                    &length);
    };
    require(baseline(), "encoding Base64");
    race("base64", repeat(ours), repeat(baseline));
}

void read() {
    // The file has 67,108,864 bytes and is read in 1024 chunks of 65,536. Opening it is part of
    // each pass on both sides.
    constexpr int32_t fileSize = 64 << 20, chunk = 64 << 10;
    const String path = pathOf(L"large.bin");
    const P<IURI> uri = windowsPathToURI(path);
    writeFile(path, randomBytes(fileSize));
    std::vector<uint8_t> buffer(chunk);

    const auto ours = [&] {
        const P<IInStream> stream = openInStream(uri.get());
        int32_t total = 0;
        while (const int32_t count = stream->read(buffer.data(), chunk)) total += count;
        return total;
    };
    const auto baseline = [&] {
        const FileHandle file(
            CreateFileW(WideText(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        DWORD total = 0;
        // At the end of the file ReadFile succeeds with a count of 0, so the loop has to test the
        // count as well as the result.
        for (DWORD count; ReadFile(file.get(), buffer.data(), chunk, &count, nullptr) && count > 0;) total += count;
        return total;
    };
    require(ours() == fileSize && baseline() == fileSize, "reading a file");
    race("read", repeat(ours), repeat(baseline));
}

void list() {
    // The trailing backslash lets this text serve as the prefix of the file names and of the
    // search pattern.
    const String folder = pathOf(L"many\\");
    const P<IURI> uri = windowsPathToURI(folder);
    CreateDirectoryW(WideText(folder), nullptr);
    for (int i = 0; i < 5'000; ++i)
        writeFile(folder + (L"document " + std::to_wstring(i) + L".txt").c_str(), {1, 2, 3});

    const auto ours = [&] {
        uint64_t total = 0;
        // Adding up name lengths and sizes makes each side fetch both, and gives a number to
        // compare. "document 0.txt" with its 3 bytes adds 17.
        for (auto entry = getFileSystemManager()->openFolderCursor(uri.get()); entry->next();) {
            total += entry->getName()->getLength() + entry->getSize();
        }
        return total;
    };
    const auto baseline = [&] {
        uint64_t total = 0;
        WIN32_FIND_DATAW entry;
        const FindHandle search(FindFirstFileW(WideText(folder + L"*"), &entry));
        // FindFirstFileW has already filled in the first entry, so it is counted before the next
        // one is asked for.
        do {
            // Skips the entries "." and "..", which Windows lists as well. The low half of the
            // size is enough for files of 3 bytes.
            if (entry.cFileName[0] != L'.') total += wcslen(entry.cFileName) + entry.nFileSizeLow;
        } while (FindNextFileW(search.get(), &entry));
        return total;
    };
    require(ours() == baseline(), "listing a folder");
    race("list", repeat(ours), repeat(baseline));
}

}  // namespace

void raceStorage() {
    base64();
    read();
    list();
}

}  // namespace bench
