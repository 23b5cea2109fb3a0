/*
 * Keeps items in named arrays, each created by the first add under its name. Reading, removing and
 * trimming ask select for the arrays that a name stands for and go through them, so a null name
 * reaches all of them and an unknown one none. An array that has become empty stays in the list
 * until clear drops it.
 */
#include <kova/core/containers/CMultiEnum.h>
#include <kova/core/containers/CPartitionedBucket.h>
#include <kova/core/errors/ObjectErrors.h>

#include <algorithm>

namespace kova {

namespace {

template <class MultiEnum, class Enum>
P<Enum> enumerate(const String& name, const std::vector<P<IArray>>& partitions, P<Enum> (IBucket::*open)() const) {
    if (!name->isNull()) return partitions.empty() ? createEmptyEnum() : (*partitions.front().*open)();
    const auto all = MultiEnum::newInstance();
    // The choice of arrays is fixed here: a partition created later is not visited, and the
    // announced count is the sum at this moment.
    for (const auto& partition : partitions) all->add((*partition.*open)().get());
    return all;
}

}  // namespace

void CPartitionedBucket::add(const String& name, IBase* item) { findOrCreate(name)->add(item); }

void CPartitionedBucket::addAll(const String& name, IEnum* source) {
    requireNotNull(source, "source", "CPartitionedBucket::addAll");
    findOrCreate(name)->addAll(source);
}

bool CPartitionedBucket::remove(const String& name, const IBase* item) {
    // The first partition may hold the last reference but for this one.
    const PC<IBase> held = item;
    bool removed = false;
    // The operator does not stop at the first success, so with a null name an item that stands in
    // two partitions is removed from both.
    for (const auto& partition : select(name)) removed |= partition->remove(item);
    return removed;
}

void CPartitionedBucket::removeAll(const String& name, IEnum* source) {
    requireNotNull(source, "source", "CPartitionedBucket::removeAll");
    const auto partitions = select(name);
    // With nothing to remove from, the source is left unread.
    if (partitions.empty()) return;

    // The enumerator can be read only once. What it delivers before it fails goes all the same, as from an array.
    const P<IArray> items = createArray();
    // Runs only after reading has ended, so a source that walks this very bucket does not lose
    // elements under the loop.
    const auto removeItems = [&] {
        for (const auto& partition : partitions) partition->removeAll(items.get());
    };
    try {
        while (source->hasNext()) items->add(source->next().get());
    } catch (...) {
        removeItems();
        throw;
    }
    removeItems();
}

void CPartitionedBucket::clear(const String& name) {
    if (name->isNull()) {
        partitions_.clear();
    } else {
        partitions_.remove(name);
    }
}

int32_t CPartitionedBucket::getCount(const String& name) const {
    int32_t count = 0;
    for (const auto& partition : select(name)) count += partition->getCount();
    return count;
}

bool CPartitionedBucket::contains(const String& name, const IBase* item) const {
    return std::ranges::any_of(select(name), [&](const auto& partition) { return partition->contains(item); });
}

P<IEnum> CPartitionedBucket::getEnum(const String& name) const {
    return enumerate<CMultiEnum>(name, select(name), &IBucket::getEnum);
}

P<IConstEnum> CPartitionedBucket::getConstEnum(const String& name) const {
    return enumerate<CConstMultiEnum>(name, select(name), &IBucket::getConstEnum);
}

// Goes by elements, not names: a bucket with only empty partitions is empty.
bool CPartitionedBucket::isEmpty(const String& name) const { return getCount(name) == 0; }

void CPartitionedBucket::removeAllElements(const String& name) { clear(name); }

void CPartitionedBucket::trim(const String& name) {
    for (const auto& partition : select(name)) partition->trim();
}

P<IArray> CPartitionedBucket::find(const String& name) const {
    // IBase is a virtual base, which rules out a static_cast. An unknown name gives null.
    return dynamic_cast<IArray*>(partitions_.get(name).get());
}

P<IArray> CPartitionedBucket::findOrCreate(const String& name) {
    requireArg(!name->isNull(), "name", "CPartitionedBucket::add");
    P<IArray> partition = find(name);
    if (!partition) {
        partition = createArray();
        // The list now shares the array, so what the caller adds to it is stored in the bucket.
        partitions_.set(name, partition.get());
    }
    return partition;
}

std::vector<P<IArray>> CPartitionedBucket::select(const String& name) const {
    // The result holds references of its own, so the arrays stay alive while a caller goes through
    // them, even if the bucket drops them meanwhile.
    std::vector<P<IArray>> selected;
    if (name->isNull()) {
        for (const auto names = partitions_.getNameEnum(); names->hasNext();) {
            selected.push_back(find(nextAsString(names.get())));
        }
    } else if (P<IArray> partition = find(name)) {
        selected.push_back(std::move(partition));
    }
    return selected;
}

}  // namespace kova
