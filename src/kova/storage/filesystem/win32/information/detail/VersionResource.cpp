#include <kova/storage/filesystem/win32/information/detail/VersionResource.h>
#include <kova/system/version/win32/CFileVersion.h>
#include <kova/text/format/CStringFormat.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/WideText.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace kova::win32::detail {

namespace {

using Bytes = std::span<const uint8_t>;

struct Translation {
    WORD language;
    WORD codePage;
};

struct Value {
    Bytes toEnd;      ///< From the value to the end of the resource.
    UINT length = 0;  ///< What the resource claims.
};

template <class T>
std::optional<T> readFront(Bytes bytes) {
    if (bytes.size() < sizeof(T)) return {};
    T result;
    std::memcpy(&result, bytes.data(), sizeof result);
    return result;
}

/// How far past the resource a search may lead: each of the three nodes below the root on its way may claim up to
/// 64 KiB from its start, which need not lie within its parent.
constexpr size_t searchReach = 4 * 0x10000;

Value findValue(Bytes resource, const wchar_t* block) {
    // Windows is not told the size of the buffer, and goes by the one that the resource starts with.
    const std::optional<WORD> claimedSize = readFront<WORD>(resource);
    if (!claimedSize || *claimedSize > resource.size()) return {};

    // Below the root it goes by the sizes of the nodes, and reads keys up to their terminators. Zeros for as far as
    // that can lead end every key and every node there.
    std::vector<uint8_t> padded(resource.size() + searchReach);
    std::ranges::copy(resource, padded.begin());
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(padded.data(), block, &value, &length) || length == 0) return {};
    const uintptr_t offset = reinterpret_cast<uintptr_t>(value) - reinterpret_cast<uintptr_t>(padded.data());
    return offset < resource.size() ? Value{resource.subspan(offset), length} : Value{};
}

template <class Record>
std::optional<Record> findRecord(Bytes resource, const wchar_t* block) {
    const Value value = findValue(resource, block);
    if (value.length > value.toEnd.size()) return {};
    return readFront<Record>(value.toEnd.first(value.length));
}

}  // namespace

std::vector<uint8_t> readVersionResource(const String& path) {
    const WideText file(path);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(file, &handle);
    std::vector<uint8_t> resource(size);
    if (size == 0 || !GetFileVersionInfoW(file, handle, size, resource.data())) return {};
    return resource;
}

P<IVersion> findVersion(Bytes resource) {
    const auto fixed = findRecord<VS_FIXEDFILEINFO>(resource, L"\\");
    return fixed ? createFileVersion(*fixed) : nullptr;
}

String findVersionText(Bytes resource, const wchar_t* name) {
    const auto translation = findRecord<Translation>(resource, LR"(\VarFileInfo\Translation)");
    if (!translation) return String::empty();
    CStringFormat block(LR"(\StringFileInfo\%04x%04x\%s)");
    block.doInt(translation->language).doInt(translation->codePage).doString(name);

    // The terminator ends the text, because tools disagree on whether its length counts bytes or characters.
    const Bytes rest = findValue(resource, WideText(block.toString())).toEnd;
    const std::wstring_view text = textWithin(rest);
    return text.size() < rest.size() / sizeof(wchar_t) ? makeWCharString(text) : String::empty();
}

}  // namespace kova::win32::detail
