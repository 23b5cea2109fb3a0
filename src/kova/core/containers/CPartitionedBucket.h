/*
 * Declares a bucket divided by name, built on a value list that maps each name to an array. A null
 * name stands for all partitions when reading or removing, but add and addAll refuse it, since a
 * new item needs one definite place.
 */
#pragma once

#include <kova/core/containers/IPartitionedBucket.h>
#include <kova/core/values/CValueList.h>

#include <vector>

namespace kova {

/// Keeps one array for each partition.
class CPartitionedBucket : public TObject<CPartitionedBucket>, public virtual IPartitionedBucket {
public:
    void add(const String& name, IBase* item) override;
    void addAll(const String& name, IEnum* source) override;
    bool remove(const String& name, const IBase* item) override;
    void removeAll(const String& name, IEnum* source) override;
    void clear(const String& name) override;
    int32_t getCount(const String& name) const override;
    bool contains(const String& name, const IBase* item) const override;
    P<IEnum> getEnum(const String& name) const override;
    P<IConstEnum> getConstEnum(const String& name) const override;
    bool isEmpty(const String& name) const override;
    void removeAllElements(const String& name) override;
    void trim(const String& name) override;

private:
    // Null if there is no such partition, whereas findOrCreate makes one.
    P<IArray> find(const String& name) const;
    P<IArray> findOrCreate(const String& name);

    /// The partitions that `name` stands for: all of them, one or none.
    std::vector<P<IArray>> select(const String& name) const;

    // Names that differ only in case share a partition, as "Log" and "log" do.
    CValueList partitions_{/*caseSensitive=*/false};
};

}  // namespace kova
