#pragma once

#include <kova/core/containers/IArray.h>
#include <kova/text/string/String.h>

namespace kova {

class IURI;

/// A dictionary of objects by name, which holds a reference to each. A name matches in any encoding, and the null name
/// is the empty one. It takes no lock.
class IValueList : public virtual IBase {
public:
    /// False if names are compared by their lower-case forms.
    virtual bool isCaseSensitive() const = 0;

    /// Whether there is an entry, be its value null.
    virtual bool contains(const String& name) const = 0;

    /// The value; null if there is no entry.
    virtual P<IBase> get(const String& name) const = 0;

    /// The value as `toBool`, `toInt` and their relatives read it: any boxed number converts, but a string does not.
    virtual bool getBool(const String& name, bool defaultValue = false) const = 0;
    virtual int32_t getInt(const String& name, int32_t defaultValue = 0) const = 0;
    virtual int64_t getInt64(const String& name, int64_t defaultValue = 0) const = 0;
    virtual float getFloat(const String& name, float defaultValue = 0) const = 0;
    virtual double getDouble(const String& name, double defaultValue = 0) const = 0;

    /// The value if it has that type, else `defaultValue`. A null string counts as no value.
    virtual String getString(const String& name, const String& defaultValue = null) const = 0;
    virtual P<IURI> getURI(const String& name, IURI* defaultValue = nullptr) const = 0;
    virtual P<IValueList> getValueList(const String& name, IValueList* defaultValue = nullptr) const = 0;

    /// A new array with the elements of the stored one; empty if the value is no array.
    /// Throws CCastError for an element that is neither a value list nor null.
    virtual P<IArray> getValueLists(const String& name) const = 0;

    /// Stores a value, which may be null. Every setter returns true for a new entry, and false if it replaced the value
    /// of an entry, which then keeps its name as it was first written.
    virtual bool set(const String& name, IBase* value) = 0;

    /// Each stores a new boxed value.
    virtual bool setInt(const String& name, int32_t value) = 0;
    virtual bool setInt64(const String& name, int64_t value) = 0;
    virtual bool setBool(const String& name, bool value) = 0;
    virtual bool setDouble(const String& name, double value) = 0;
    virtual bool setFloat(const String& name, float value) = 0;

    /// Each stores the object itself.
    virtual bool setString(const String& name, const String& value) = 0;
    virtual bool setObject(const String& name, IBase* value) = 0;

    /// Stores a copy of the array, with null in place of each element that is no value list.
    /// Throws CInvalidArgError for a null array.
    virtual bool setValueLists(const String& name, const P<IArray>& lists) = 0;

    /// Whether there was such an entry.
    virtual bool remove(const String& name) = 0;

    /// Removes every entry.
    virtual void clear() = 0;

    /// A new enumerator of the names, as strings, in no particular order and with the count -1. It delivers those that
    /// the list had when the enumerator was made or last reset, whatever becomes of the list meanwhile.
    virtual P<IConstEnum> getNameEnum() const = 0;

    /// A new list that is a copy of this one, as `copyFrom` makes it.
    virtual P<IValueList> clone() const = 0;

    /// Replaces this list's entries and case sensitivity by those of `other`, and returns this list. The two then share
    /// their values. Throws CInvalidArgError for null.
    virtual IValueList* copyFrom(const IValueList* other) = 0;
};

}  // namespace kova
