#pragma once

#include <kova/core/containers/IEnum.h>
#include <kova/core/memory/IMemoryBlock.h>
#include <kova/storage/Access.h>
#include <kova/text/string/String.h>

namespace kova {

/// Settings: named values and named sub-stores, which may share a name. One thread at a time may use a store.
///
/// Every change is stored at once. A store that was opened without AccessWrite refuses it with a CError that has
/// Windows' text for denied access. Each kind of store says whether such a one gives out sub-stores for writing.
class IValueStore : public virtual IBase {
public:
    /// Each stores a value in place of any of that name.
    virtual void setString(const String& name, const String& value) = 0;
    virtual void setInt(const String& name, int32_t value) = 0;
    virtual void setInt64(const String& name, int64_t value) = 0;
    virtual void setBool(const String& name, bool value) = 0;
    virtual void setDouble(const String& name, double value) = 0;
    virtual void setBinary(const String& name, const P<IMemoryBlock>& block) = 0;
    virtual void setBinaryData(const String& name, const void* data, int32_t size) = 0;

    /// Each returns the stored value, or else `defaultValue` itself, and tells `found` which. Each kind of store says
    /// how it treats a value of another type.
    virtual String getString(const String& name, const String& defaultValue = null, bool* found = nullptr) const = 0;
    virtual int32_t getInt(const String& name, int32_t defaultValue = 0, bool* found = nullptr) const = 0;
    virtual int64_t getInt64(const String& name, int64_t defaultValue = 0, bool* found = nullptr) const = 0;
    virtual bool getBool(const String& name, bool defaultValue = false, bool* found = nullptr) const = 0;
    virtual double getDouble(const String& name, double defaultValue = 0, bool* found = nullptr) const = 0;
    virtual P<IMemoryBlock> getBinary(const String& name, IMemoryBlock* defaultValue = nullptr,
                                      bool* found = nullptr) const = 0;

    /// A new object for the sub-store. A missing one is created if `access` has AccessWrite, and gives null otherwise.
    virtual P<IValueStore> getSubStore(const String& name, uint32_t access = AccessRead) = 0;

    virtual bool hasValue(const String& name) const = 0;
    virtual bool hasSubStore(const String& name) const = 0;

    /// Each enumerates the present names, as strings.
    virtual P<IConstEnum> getValueNames() const = 0;
    virtual P<IConstEnum> getSubStoreNames() const = 0;

    /// A sub-store goes with all that is in it. Each kind of store says what a missing name does.
    virtual void deleteValue(const String& name) = 0;
    virtual void deleteSubStore(const String& name) = 0;

    /// Writes the content to where it is kept, or reads it from there again. A store that holds no copy does nothing.
    virtual void save() = 0;
    virtual void reload() = 0;
};

}  // namespace kova
