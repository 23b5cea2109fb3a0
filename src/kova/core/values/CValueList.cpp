/*
 * Stores named objects in a hash table and reads them back as the type the caller asks for.
 * Setters for plain values box them and end in `set`; getters start from `get` or `find` and fall
 * back to a default when the object is of another kind. Keys are the names, in lower case when the
 * list ignores case, while each entry keeps the name as it was written. Copying goes through the
 * other list's public interface, so any IValueList can be the source.
 */
#include <kova/core/errors/ObjectErrors.h>
#include <kova/core/object/Casts.h>
#include <kova/core/values/BoxedValues.h>
#include <kova/core/values/CValueList.h>
#include <kova/core/values/Conversions.h>
#include <kova/text/uri/IURI.h>

namespace kova {

namespace {

// Both a missing value and one of another type give the default. The result takes its reference
// before the caller's temporary `value` is gone.
template <class T>
P<T> castOr(const P<IBase>& value, T* defaultValue) {
    T* const result = dynamicCast<T>(value.get());
    return result ? result : defaultValue;
}

}  // namespace

/// Works on a copy of the names, so that no change to the list can pull an entry from under it.
class CValueList::CNameEnum : public TObject<CNameEnum>, public virtual IConstEnum {
public:
    // The call names its class, since virtual dispatch does not reach further derived classes
    // during construction.
    explicit CNameEnum(PC<Table> table) : table_(std::move(table)) { CNameEnum::reset(); }

    bool hasNext() const override { return index_ < names_.size(); }
    int32_t getCount() const override { return -1; }

    // A name may have been removed from the list since it was copied; looking it up then gives
    // null.
    PC<IBase> nextConst() override {
        if (!hasNext()) throw CEndOfEnumError();
        return names_[index_++].get();
    }

    // Reads the names afresh, so that additions and removals since the last time show up.
    void reset() override {
        index_ = 0;
        names_.clear();
        table_->forEach([this](const Entry& entry) { names_.push_back(entry.name); });
    }

private:
    PC<Table> table_;
    std::vector<String> names_;
    size_t index_ = 0;
};

// The members have their defaults by now: an empty table for `copyFrom` to fill, and a case rule
// that it overwrites.
CValueList::CValueList(const IValueList* other) { CValueList::copyFrom(other); }

// An enumerator may still hold the table. Clearing it releases the values with the list and not
// with the last enumerator.
CValueList::~CValueList() { table_->clear(); }

bool CValueList::isCaseSensitive() const { return caseSensitive_; }

// Also true for a name whose value is null, which `get` cannot tell from a missing one.
bool CValueList::contains(const String& name) const { return find(name) != nullptr; }

P<IBase> CValueList::get(const String& name) const {
    const Entry* entry = find(name);
    return entry ? entry->value : nullptr;
}

// Only a boxed flag counts; a stored number gives the default.
bool CValueList::getBool(const String& name, bool defaultValue) const { return toBool(get(name).get(), defaultValue); }

// Other kinds of number are converted: a stored double of 3.7 is read as 3.
int32_t CValueList::getInt(const String& name, int32_t defaultValue) const {
    return toInt(get(name).get(), defaultValue);
}

int64_t CValueList::getInt64(const String& name, int64_t defaultValue) const {
    return toInt64(get(name).get(), defaultValue);
}

float CValueList::getFloat(const String& name, float defaultValue) const {
    return toFloat(get(name).get(), defaultValue);
}

double CValueList::getDouble(const String& name, double defaultValue) const {
    return toDouble(get(name).get(), defaultValue);
}

// A null string that was stored gives the default too, just like a missing name or an object that
// is no string.
String CValueList::getString(const String& name, const String& defaultValue) const {
    const String text = findString(name);
    return text->isNull() ? defaultValue : text;
}

P<IURI> CValueList::getURI(const String& name, IURI* defaultValue) const { return castOr(get(name), defaultValue); }

P<IValueList> CValueList::getValueList(const String& name, IValueList* defaultValue) const {
    return castOr(get(name), defaultValue);
}

// The array is new on every call and is empty if the name holds no array. Changing it leaves the
// stored one alone, but the lists in it are the stored objects themselves.
P<IArray> CValueList::getValueLists(const String& name) const {
    P<IArray> lists = createArray();
    if (const P<IArray> stored = dynamicCast<IArray>(get(name).get())) {
        for (int32_t i = 0; i < stored->getCount(); ++i) lists->add(checkedCast<IValueList>(stored->get(i)));
    }
    return lists;
}

// Returns true if the name is new, and false if an existing value was replaced.
bool CValueList::set(const String& name, IBase* value) {
    String key = keyOf(name);
    if (Entry* entry = table_->find(key)) {
        // The entry keeps its first spelling: in a list that ignores case, setting "Width" and
        // then "WIDTH" leaves one entry, enumerated as "Width".
        entry->value = value;
        return false;
    }
    table_->insert(std::move(key), {name, value});
    return true;
}

bool CValueList::setInt(const String& name, int32_t value) { return set(name, CInt::newInstance(value).get()); }

bool CValueList::setInt64(const String& name, int64_t value) { return set(name, CInt64::newInstance(value).get()); }

bool CValueList::setBool(const String& name, bool value) { return set(name, CBool::newInstance(value).get()); }

bool CValueList::setDouble(const String& name, double value) { return set(name, CDouble::newInstance(value).get()); }

bool CValueList::setFloat(const String& name, float value) { return set(name, CFloat::newInstance(value).get()); }

bool CValueList::setString(const String& name, const String& value) { return set(name, value.get()); }

bool CValueList::setObject(const String& name, IBase* value) { return set(name, value); }

// Stores an array of its own, so later changes to the caller's array have no effect. An element
// that is no value list is passed on as null.
bool CValueList::setValueLists(const String& name, const P<IArray>& lists) {
    requireNotNull(lists.get(), "lists", "CValueList::setValueLists");
    const P<IArray> stored = createArray();
    for (int32_t i = 0; i < lists->getCount(); ++i) stored->add(dynamic_cast<IValueList*>(lists->get(i)));
    return set(name, stored.get());
}

bool CValueList::remove(const String& name) { return table_->remove(keyOf(name)); }

void CValueList::clear() { table_->clear(); }

P<IConstEnum> CValueList::getNameEnum() const { return CNameEnum::newInstance(table_); }

// The copy has its own table but shares the value objects, so a change inside a value is seen
// through both lists.
P<IValueList> CValueList::clone() const { return newInstance(this); }

IValueList* CValueList::copyFrom(const IValueList* other) {
    // Everything is read first: `other` may be this list, or kept alive by nothing but one of its entries.
    const bool caseSensitive = requireNotNull(other, "other", "CValueList::copyFrom")->isCaseSensitive();
    std::vector<Entry> entries;
    for (const auto names = other->getNameEnum(); names->hasNext();) {
        const String name = nextAsString(names.get());
        entries.push_back({name, other->get(name)});
    }

    // The case rule may change only while the table is empty, because keys made under the old rule
    // might not be found under the new one. It must also be in place before `set` makes the new
    // keys.
    clear();
    caseSensitive_ = caseSensitive;
    for (const auto& [name, value] : entries) set(name, value.get());
    return this;
}

String CValueList::findString(const String& name) const { return dynamicCast<IString>(get(name).get()); }

// Without case, "Width" and "WIDTH" both become "width".
String CValueList::keyOf(const String& name) const { return caseSensitive_ ? name : name.toLowerCase(); }

// The entry stays the table's property. Null means that the name is missing.
CValueList::Entry* CValueList::find(const String& name) const {
    // Without `keyOf`, whose copy of the handle would cost as much as the search.
    return caseSensitive_ ? table_->find(name) : table_->find(name.toLowerCase());
}

}  // namespace kova
