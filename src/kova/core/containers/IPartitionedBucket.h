#pragma once

#include <kova/core/containers/IEnum.h>
#include <kova/text/string/String.h>

namespace kova {

/// A collection that is split into partitions, whose names ignore case. Each operation does to the named partition what
/// its namesake in IBucket does; a partition that does not exist counts as empty. The null name stands for every
/// partition, in no particular order. It takes no lock.
class IPartitionedBucket : public virtual IBase {
public:
    /// Each makes the partition if it is missing, and throws CInvalidArgError for the null name.
    virtual void add(const String& name, IBase* item) = 0;
    virtual void addAll(const String& name, IEnum* source) = 0;

    /// Each removes from every partition that the name stands for. `remove` tells whether any held the item.
    virtual bool remove(const String& name, const IBase* item) = 0;
    virtual void removeAll(const String& name, IEnum* source) = 0;

    /// Drops the partition itself, along with its elements.
    virtual void clear(const String& name) = 0;

    virtual int32_t getCount(const String& name) const = 0;
    virtual bool contains(const String& name, const IBase* item) const = 0;

    /// A new enumerator, never null. It sees later changes to the partitions that exist now.
    virtual P<IEnum> getEnum(const String& name) const = 0;
    virtual P<IConstEnum> getConstEnum(const String& name) const = 0;

    virtual bool isEmpty(const String& name) const = 0;

    /// The same as `clear`.
    virtual void removeAllElements(const String& name) = 0;

    virtual void trim(const String& name) = 0;
};

}  // namespace kova
