#pragma once

#include <kova/core/object/CObject.h>
#include <kova/storage/valuestores/IValueStoreManager.h>
#include <kova/win32/UniqueHandle.h>

namespace kova::win32 {

/// A store over a registry key, whose sub-keys are its sub-stores; a name with backslashes reaches a deeper one. Each
/// sub-store is opened for itself, with the rights that Windows grants, so a read-only store can open one for writing.
/// It creates none.
///
/// - Strings are REG_SZ, ints and bools REG_DWORD, 64-bit ints REG_QWORD, and doubles and bytes REG_BINARY. A value of
///   another type or size counts as missing, except that one too long for the number that is asked for throws CError.
/// - Deleting what is missing throws CFileNotFoundError. All that Windows refuses is thrown as by `throwSystemError`.
/// - A name with U+0000 throws CInvalidArgError, and so does `deleteSubStore` of an empty one.
class CRegistryValueStore : public TObject<CRegistryValueStore>, public virtual IValueStore {
public:
    /// With AccessWrite a missing key is created. Without, it gives a store that stays empty.
    CRegistryValueStore(HKEY base, const String& path, uint32_t access = AccessRead);

    void setString(const String& name, const String& value) override;
    void setInt(const String& name, int32_t value) override;
    void setInt64(const String& name, int64_t value) override;
    void setBool(const String& name, bool value) override;
    void setDouble(const String& name, double value) override;
    void setBinary(const String& name, const P<IMemoryBlock>& block) override;
    void setBinaryData(const String& name, const void* data, int32_t size) override;

    String getString(const String& name, const String& defaultValue, bool* found) const override;
    int32_t getInt(const String& name, int32_t defaultValue, bool* found) const override;
    int64_t getInt64(const String& name, int64_t defaultValue, bool* found) const override;
    bool getBool(const String& name, bool defaultValue, bool* found) const override;
    double getDouble(const String& name, double defaultValue, bool* found) const override;
    P<IMemoryBlock> getBinary(const String& name, IMemoryBlock* defaultValue, bool* found) const override;

    P<IValueStore> getSubStore(const String& name, uint32_t access) override;
    bool hasValue(const String& name) const override;
    bool hasSubStore(const String& name) const override;
    P<IConstEnum> getValueNames() const override;
    P<IConstEnum> getSubStoreNames() const override;
    void deleteValue(const String& name) override;
    void deleteSubStore(const String& name) override;
    void save() override {}
    void reload() override {}

    /// Stores `size` bytes as a value of any registry type.
    virtual void setValue(const String& name, DWORD type, const void* data, int32_t size);

    /// Opens a key, and first creates it with those on the way if it is missing. The caller closes it.
    virtual HKEY createKey(HKEY base, const String& path, REGSAM rights);

private:
    /// The key, for a change. Throws `errorIfEmpty` where there is none.
    HKEY keyToChange(DWORD errorIfEmpty) const;

    RegistryKey key_;
    bool writable_;
};

/// Serves URIs such as "registry:HKEY_CURRENT_USER/Software/Name". The other roots are HKEY_LOCAL_MACHINE,
/// HKEY_CLASSES_ROOT and HKEY_USERS; anything else, or another case, throws CError.
class CRegistryValueStoreFactory : public TObject<CRegistryValueStoreFactory>, public virtual IValueStoreFactory {
public:
    P<IValueStore> createValueStore(const IURI* uri, uint32_t access) override;
};

}  // namespace kova::win32
