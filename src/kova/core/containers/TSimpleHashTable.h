#pragma once

#include <kova/core/object/CObject.h>

#include <forward_list>
#include <vector>

namespace kova {

namespace detail {
/// The same for equal texts in any encoding, with the high bits well mixed. `IString::hashCode` would not do: it gives
/// 10,000 numbered names only about 5,000 values.
uint32_t hashKey(const String& key);
}  // namespace detail

class CSimpleHashTableTemplateBase : public CObject {};

/// A chained hash table for keys that have `hashKey` and `==`. It takes no lock. A value is destroyed only once it has
/// left the table, so its destructor may use the table.
template <class Key, class Value>
class TSimpleHashTable : public TObject<TSimpleHashTable<Key, Value>, CSimpleHashTableTemplateBase> {
public:
    /// The value under `key`, or null. It stays where it is until it is removed.
    Value* find(const Key& key) {
        if (buckets_.empty()) return nullptr;
        const uint32_t hash = detail::hashKey(key);
        for (Node& node : chainOf(hash)) {
            if (node.matches(hash, key)) return &node.value;
        }
        return nullptr;
    }

    /// Adds a key that the table does not hold.
    void insert(Key key, Value value) {
        if (buckets_.size() * maxLoadPercent <= (entryCount_ + 1) * uint64_t{100}) grow();
        const uint32_t hash = detail::hashKey(key);
        chainOf(hash).push_front({hash, std::move(key), std::move(value)});
        ++entryCount_;
    }

    /// Whether there was such a key.
    bool remove(const Key& key) {
        if (buckets_.empty()) return false;
        const uint32_t hash = detail::hashKey(key);
        Chain& chain = chainOf(hash);
        for (auto before = chain.before_begin(), node = chain.begin(); node != chain.end(); before = node++) {
            if (!node->matches(hash, key)) continue;
            Chain removed;
            removed.splice_after(removed.before_begin(), chain, before);
            --entryCount_;
            return true;
        }
        return false;
    }

    /// Removes every entry, and frees the buckets.
    void clear() {
        entryCount_ = 0;
        const std::vector<Chain> removed = std::exchange(buckets_, {});
    }

    /// Calls `visit` with each value, in no particular order. It must not change the table.
    template <class Visit>
    void forEach(Visit visit) const {
        for (const Chain& chain : buckets_) {
            for (const Node& node : chain) visit(node.value);
        }
    }

private:
    struct Node {
        uint32_t hash;
        Key key;
        Value value;

        bool matches(uint32_t otherHash, const Key& otherKey) const { return hash == otherHash && key == otherKey; }
    };

    using Chain = std::forward_list<Node>;

    static constexpr size_t firstBucketCount = 10;
    static constexpr uint64_t maxLoadPercent = 80;

    Chain& chainOf(uint32_t hash) { return buckets_[uint64_t{hash} * buckets_.size() >> 32]; }

    void grow() {
        std::vector<Chain> old(buckets_.empty() ? firstBucketCount : 2 * buckets_.size());
        buckets_.swap(old);
        for (Chain& from : old) {
            while (!from.empty()) {
                Chain& to = chainOf(from.front().hash);
                to.splice_after(to.before_begin(), from, from.before_begin());
            }
        }
    }

    std::vector<Chain> buckets_;
    size_t entryCount_ = 0;
};

}  // namespace kova
