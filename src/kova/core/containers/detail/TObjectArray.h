#pragma once

#include <kova/core/containers/detail/Elements.h>
#include <kova/core/containers/detail/HeapSort.h>

namespace kova::detail {

/// The operations that IArray and IConstArray have in common. `Item` is IBase or const IBase, and `Enum` delivers it.
template <class Interface, class Item, class Enum>
class TObjectArray : public CObject, public virtual Interface {
public:
    TObjectArray() = default;
    TObjectArray(const TObjectArray&) = delete;
    TObjectArray& operator=(const TObjectArray&) = delete;

    void add(Item* item) override { elements_->append(item); }
    void addAll(Enum* source) override { insertAll(-1, source); }
    bool remove(const IBase* item) override { return elements_->remove(item); }
    void removeAll(Enum* source) override { detail::removeAll(*elements_, source); }
    void clear() override { elements_->clear(); }
    int32_t getCount() const override { return elements_->getCount(); }
    bool contains(const IBase* item) const override { return indexOf(item) >= 0; }
    bool isEmpty() const override { return getCount() == 0; }
    void removeAllElements() override { clear(); }
    void trim() override { elements_->setCapacity(getCount()); }

    void insert(int32_t index, Item* item) override { elements_->insert(index, item); }
    void insertAll(int32_t index, Enum* source) override { detail::insertAll(*elements_, index, source); }
    void insertAll(int32_t index, const IArray* source) override { detail::insertAll(*elements_, index, source); }
    void insertBefore(const IBase* existing, Item* item) override { elements_->insertBefore(existing, item); }
    void insertAllBefore(const IBase* existing, Enum* source) override { insertAll(indexOf(existing), source); }
    void insertAllBefore(const IBase* existing, const IArray* source) override { insertAll(indexOf(existing), source); }
    void removeAt(int32_t index) override { elements_->removeAt(index); }
    void insertOrMove(int32_t index, Item* item) override { elements_->insertOrMove(index, item); }
    void move(int32_t to, int32_t from) override { elements_->move(to, from); }
    int32_t indexOf(const IBase* item) const override { return elements_->indexOf(item); }
    int32_t indexOf(int32_t start, const IBase* item) const override { return elements_->indexOf(item, start); }
    void setSize(int32_t size) override { elements_->setSize(size); }
    Item* get(int32_t index) const override { return const_cast<Item*>(getConst(index)); }
    void set(int32_t index, Item* item) override { (*elements_)[index] = item; }
    const IBase* getConst(int32_t index) const override { return (*elements_)[index].get(); }
    void sort(CompareFunction compare, void* context = nullptr) override { heapSort(*elements_, compare, context); }
    void sort(bool ascending = true) override { sort(ascending ? compareAscending : compareDescending); }

protected:
    /// Enumerators share it, and may outlive the array.
    const P<Elements>& elements() const { return elements_; }

private:
    P<Elements> elements_ = Elements::newInstance();
};

}  // namespace kova::detail
