/*
 * Declares a list of named values that can be shared, enumerated and copied. Its state is a hash
 * table and the rule whether names differ by case, which decides how keys are formed and so has to
 * match the table's contents. The typed getters and setters are layers over one object per name.
 * It takes no lock.
 */
#pragma once

#include <kova/core/containers/TSimpleHashTable.h>
#include <kova/core/values/IValueList.h>

namespace kova {

/// A value list over a hash table.
class CValueList : public TObject<CValueList>, public virtual IValueList {
public:
    // Names differ by case unless told otherwise. The rule can change later only through
    // `copyFrom`.
    explicit CValueList(bool caseSensitive = true) : caseSensitive_(caseSensitive) {}

    /// A copy of `other`, as `copyFrom` makes it.
    explicit CValueList(const IValueList* other);

    // A member-wise copy would share the table with the original; `clone` and `copyFrom` build a
    // separate one.
    CValueList(const CValueList&) = delete;
    CValueList& operator=(const CValueList&) = delete;
    ~CValueList() override;

    bool isCaseSensitive() const override;
    bool contains(const String& name) const override;
    // The reference returned keeps the value alive even if its entry is removed.
    P<IBase> get(const String& name) const override;
    bool getBool(const String& name, bool defaultValue = false) const override;
    int32_t getInt(const String& name, int32_t defaultValue = 0) const override;
    int64_t getInt64(const String& name, int64_t defaultValue = 0) const override;
    float getFloat(const String& name, float defaultValue = 0) const override;
    double getDouble(const String& name, double defaultValue = 0) const override;
    String getString(const String& name, const String& defaultValue = null) const override;
    P<IURI> getURI(const String& name, IURI* defaultValue = nullptr) const override;
    P<IValueList> getValueList(const String& name, IValueList* defaultValue = nullptr) const override;
    P<IArray> getValueLists(const String& name) const override;
    // This and the other setters return true when they add a name and false when they replace a
    // value.
    bool set(const String& name, IBase* value) override;
    bool setInt(const String& name, int32_t value) override;
    bool setInt64(const String& name, int64_t value) override;
    bool setBool(const String& name, bool value) override;
    bool setDouble(const String& name, double value) override;
    bool setFloat(const String& name, float value) override;
    bool setString(const String& name, const String& value) override;
    bool setObject(const String& name, IBase* value) override;
    bool setValueLists(const String& name, const P<IArray>& lists) override;
    bool remove(const String& name) override;
    void clear() override;
    P<IConstEnum> getNameEnum() const override;
    P<IValueList> clone() const override;
    // Replaces all contents and the case rule, and returns this list.
    IValueList* copyFrom(const IValueList* other) override;

    /// The value if it is a string, else the null string.
    String findString(const String& name) const;

private:
    class CNameEnum;

    // The name is kept beside the value because the table's key may be its lower-case form, and
    // enumerators show the original.
    struct Entry {
        String name;
        P<IBase> value;
    };

    using Table = TSimpleHashTable<String, Entry>;

    String keyOf(const String& name) const;
    Entry* find(const String& name) const;

    /// Name enumerators share it, and may outlive the list.
    P<Table> table_ = Table::newInstance();
    // Changes only while the table is empty, since it shaped the keys in there.
    bool caseSensitive_ = true;
};

}  // namespace kova
