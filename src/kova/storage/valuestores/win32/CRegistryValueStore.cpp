#include <kova/core/containers/IConstArray.h>
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/errors/SystemError.h>
#include <kova/core/memory/CMemoryBlock.h>
#include <kova/storage/valuestores/win32/CRegistryValueStore.h>
#include <kova/system/win32/Release.h>
#include <kova/text/format/IStringLocalizer.h>
#include <kova/text/string/Messages.h>
#include <kova/text/uri/IURI.h>
#include <kova/win32/FillBuffer.h>
#include <kova/win32/Status.h>
#include <kova/win32/WideText.h>

#include <optional>

#include <shlwapi.h>

namespace kova::win32 {

namespace {

/// The longest name that the registry allows, and its terminator.
constexpr DWORD nameCapacity = 16'384;

/// As `requireNoError`, but a missing key or value is an answer.
bool wasFound(DWORD status) {
    if (status == ERROR_FILE_NOT_FOUND) return false;
    requireNoError(status);
    return true;
}

/// Windows would cut a name short at U+0000, and so reach another key or value.
WideText wholeName(const String& name) {
    WideText wide(name);
    requireArg(wide.view().find(L'\0') == std::wstring_view::npos, "name", "CRegistryValueStore");
    return wide;
}

template <class Number>
Number readNumber(HKEY key, const String& name, DWORD type, Number defaultValue, bool* found) {
    Number value{};
    DWORD storedType = REG_NONE, size = sizeof value;
    const bool matches = key &&
                         wasFound(RegQueryValueExW(key, wholeName(name), nullptr, &storedType,
                                                   reinterpret_cast<BYTE*>(&value), &size)) &&
                         storedType == type && size == sizeof value;
    if (found) *found = matches;
    return matches ? value : defaultValue;
}

/// Type, size and bytes all come from one call, so they belong together even while another program changes the value.
std::optional<std::vector<uint8_t>> readBytes(HKEY key, const String& name, DWORD type) {
    std::vector<uint8_t> bytes;
    DWORD storedType = REG_NONE;
    const auto query = [&](uint8_t* buffer, DWORD& size) {
        return RegQueryValueExW(key, wholeName(name), nullptr, &storedType, buffer, &size);
    };
    if (key && wasFound(fillBytes(bytes, query)) && storedType == type) return bytes;
    return std::nullopt;
}

/// `enumerate` is RegEnumValueW or RegEnumKeyExW.
template <class Enumerate>
P<IConstEnum> listNames(HKEY key, Enumerate enumerate) {
    if (!key) return createEmptyEnum();
    const P<IConstArray> names = createConstArray();
    std::vector<wchar_t> name(nameCapacity);
    for (DWORD index = 0;; ++index) {
        DWORD length = nameCapacity;
        const DWORD status = enumerate(key, index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) return names->getConstEnum();
        requireNoError(status);
        names->add(makeWCharString(name.data()).get());
    }
}

HKEY rootKey(const String& name) {
    if (name == L"HKEY_CURRENT_USER") return HKEY_CURRENT_USER;
    if (name == L"HKEY_LOCAL_MACHINE") return HKEY_LOCAL_MACHINE;
    if (name == L"HKEY_CLASSES_ROOT") return HKEY_CLASSES_ROOT;
    if (name == L"HKEY_USERS") return HKEY_USERS;
    const String text = localize("kova.win32.CRegistryValueStore.unknownBaseKey", L"Unknown registry base key: %KEY%");
    throw CError(fillIn(text, "%KEY%", name));
}

}  // namespace

CRegistryValueStore::CRegistryValueStore(HKEY base, const String& path, uint32_t access)
    : writable_(access & AccessWrite) {
    const REGSAM rights = (access & AccessRead ? KEY_READ : 0) | (writable_ ? KEY_WRITE : 0);
    if (writable_) {
        key_.reset(CRegistryValueStore::createKey(base, path, rights));
    } else if (HKEY key = nullptr; wasFound(RegOpenKeyExW(base, wholeName(path), 0, rights, &key))) {
        key_.reset(key);
    }
}

void CRegistryValueStore::setString(const String& name, const String& value) {
    const String text = toUTF16(value);
    setValue(name, REG_SZ, text->getData(), text->getByteLength() + sizeof(wchar_t));
}

void CRegistryValueStore::setInt(const String& name, int32_t value) { setValue(name, REG_DWORD, &value, sizeof value); }

void CRegistryValueStore::setInt64(const String& name, int64_t value) {
    setValue(name, REG_QWORD, &value, sizeof value);
}

void CRegistryValueStore::setBool(const String& name, bool value) { CRegistryValueStore::setInt(name, value); }

void CRegistryValueStore::setDouble(const String& name, double value) {
    setValue(name, REG_BINARY, &value, sizeof value);
}

void CRegistryValueStore::setBinary(const String& name, const P<IMemoryBlock>& block) {
    requireNotNull(block.get(), "block", "IValueStore::setBinary");
    setValue(name, REG_BINARY, block->getData(), block->getSize());
}

void CRegistryValueStore::setBinaryData(const String& name, const void* data, int32_t size) {
    setValue(name, REG_BINARY, data, size);
}

String CRegistryValueStore::getString(const String& name, const String& defaultValue, bool* found) const {
    const auto bytes = readBytes(key_.get(), name, REG_SZ);
    const size_t length = bytes ? bytes->size() / sizeof(wchar_t) : 0;
    if (found) *found = length > 0;
    if (length == 0) return defaultValue;

    // Whoever stored the text may have left out its terminator.
    const std::wstring_view text(reinterpret_cast<const wchar_t*>(bytes->data()), length);
    return makeWCharString(text.substr(0, length - text.ends_with(L'\0')));
}

int32_t CRegistryValueStore::getInt(const String& name, int32_t defaultValue, bool* found) const {
    return readNumber(key_.get(), name, REG_DWORD, defaultValue, found);
}

int64_t CRegistryValueStore::getInt64(const String& name, int64_t defaultValue, bool* found) const {
    return readNumber(key_.get(), name, REG_QWORD, defaultValue, found);
}

bool CRegistryValueStore::getBool(const String& name, bool defaultValue, bool* found) const {
    return readNumber<int32_t>(key_.get(), name, REG_DWORD, defaultValue, found) != 0;
}

double CRegistryValueStore::getDouble(const String& name, double defaultValue, bool* found) const {
    return readNumber(key_.get(), name, REG_BINARY, defaultValue, found);
}

P<IMemoryBlock> CRegistryValueStore::getBinary(const String& name, IMemoryBlock* defaultValue, bool* found) const {
    const auto bytes = readBytes(key_.get(), name, REG_BINARY);
    if (found) *found = bytes.has_value();
    if (!bytes) return defaultValue;
    return CMemoryBlock::newInstance(static_cast<int32_t>(bytes->size()), bytes->data());
}

P<IValueStore> CRegistryValueStore::getSubStore(const String& name, uint32_t access) {
    if (!key_) return nullptr;
    // Windows would create one below a root key, whose handle has every right.
    if ((access & AccessWrite) && !writable_ && !hasSubStore(name)) throwSystemError(ERROR_ACCESS_DENIED);
    const P<CRegistryValueStore> store = newInstance(key_.get(), name, access);
    return store->key_ ? store : nullptr;
}

bool CRegistryValueStore::hasValue(const String& name) const {
    return key_ && RegQueryValueExW(key_.get(), wholeName(name), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool CRegistryValueStore::hasSubStore(const String& name) const {
    RegistryKey subKey;
    return key_ && RegOpenKeyExW(key_.get(), wholeName(name), 0, KEY_QUERY_VALUE, subKey.put()) == ERROR_SUCCESS;
}

P<IConstEnum> CRegistryValueStore::getValueNames() const { return listNames(key_.get(), RegEnumValueW); }

P<IConstEnum> CRegistryValueStore::getSubStoreNames() const { return listNames(key_.get(), RegEnumKeyExW); }

void CRegistryValueStore::deleteValue(const String& name) {
    requireNoError(RegDeleteValueW(keyToChange(ERROR_FILE_NOT_FOUND), wholeName(name)));
}

void CRegistryValueStore::deleteSubStore(const String& name) {
    const WideText path = wholeName(name);
    // Windows would take such a name for this key itself.
    requireArg(path.view().find_first_not_of(L'\\') != std::wstring_view::npos, "name", "IValueStore::deleteSubStore");
    const HKEY key = keyToChange(ERROR_FILE_NOT_FOUND);
    requireNoError(isNT() ? SHDeleteKeyW(key, path) : RegDeleteKeyW(key, path));
}

void CRegistryValueStore::setValue(const String& name, DWORD type, const void* data, int32_t size) {
    requireBytes(data, size, "CRegistryValueStore::setValue");
    const HKEY key = keyToChange(ERROR_ACCESS_DENIED);
    requireNoError(RegSetValueExW(key, wholeName(name), 0, type, static_cast<const BYTE*>(data), size));
}

HKEY CRegistryValueStore::createKey(HKEY base, const String& path, REGSAM rights) {
    const WideText wide = wholeName(path);
    HKEY key = nullptr;
    const auto create = [&] {
        return RegCreateKeyExW(base, wide, 0, nullptr, REG_OPTION_NON_VOLATILE, rights, nullptr, &key, nullptr);
    };
    DWORD status = create();
    if (const size_t end = wide.view().rfind(L'\\'); status == ERROR_FILE_NOT_FOUND && end != std::wstring_view::npos) {
        const RegistryKey parent(createKey(base, makeWCharString(wide.view().substr(0, end)), rights));
        status = create();
    }
    requireNoError(status);
    return key;
}

HKEY CRegistryValueStore::keyToChange(DWORD errorIfEmpty) const {
    if (!key_) throwSystemError(errorIfEmpty);
    // The handle's rights are no guard: a root key's has them all, and deleting a sub-key does not look at them.
    if (!writable_) throwSystemError(ERROR_ACCESS_DENIED);
    return key_.get();
}

P<IValueStore> CRegistryValueStoreFactory::createValueStore(const IURI* uri, uint32_t access) {
    if (!requireNotNull(uri, "uri", "IValueStoreFactory::createValueStore")->isScheme(L"registry")) return nullptr;
    const String path = uri->getPath();
    const StringPosition slash = path->find('/');
    const String keyPath = slash == StringPosition::none ? String::empty() : path.substring(path->advance(slash, 1));
    return CRegistryValueStore::newInstance(rootKey(path.substring(StringPosition::start, slash)),
                                            keyPath.replace("/", "\\"), access);
}

}  // namespace kova::win32
