#include <kova/core/containers/detail/Elements.h>

#include <vector>

namespace kova::detail {

namespace {

using Items = std::vector<PC<IBase>>;

template <class Array>
Items itemsOf(const Array* source, const char* method) {
    Items items(requireNotNull(source, "source", method)->getCount());
    for (int32_t index = 0; index < std::ssize(items); ++index) items[index] = source->get(index);
    return items;
}

/// Takes `count` elements, or all for -1, and calls `use` with them; also with those taken before a failure.
template <class Use>
void drain(IConstEnum& source, int32_t count, Use use) {
    Items items;
    try {
        while (count == -1 ? source.hasNext() : std::ssize(items) < count) items.push_back(source.next());
    } catch (...) {
        use(items);
        throw;
    }
    use(items);
}

int32_t insertionPoint(const Elements& elements, int32_t index) {
    requireArg(index >= -1 && index <= elements.getCount(), "index", "IArray::insertAll");
    return index == -1 ? elements.getCount() : index;
}

/// Opens a gap for the items, or for `announced` if that is more, and fills it from its start.
void insertItems(Elements& elements, int32_t position, const Items& items, int32_t announced = 0) {
    elements.insertGap(position, std::max(announced, static_cast<int32_t>(items.size())));
    for (const auto& item : items) elements[position++] = item;
}

}  // namespace

void insertAll(Elements& elements, int32_t index, IConstEnum* source) {
    const int32_t position = insertionPoint(elements, index);
    const int32_t announced = requireNotNull(source, "source", "IArray::insertAll")->getCount();
    requireArg(announced >= -1, "source", "IArray::insertAll");
    drain(*source, announced, [&](const Items& items) { insertItems(elements, position, items, announced); });
}

void insertAll(Elements& elements, int32_t index, const IArray* source) {
    insertItems(elements, insertionPoint(elements, index), itemsOf(source, "IArray::insertAll"));
}

void insertAll(Elements& elements, int32_t index, const IConstArray* source) {
    insertItems(elements, insertionPoint(elements, index), itemsOf(source, "IConstArray::insertAll"));
}

void removeAll(Elements& elements, IConstEnum* source) {
    drain(*requireNotNull(source, "source", "IBucket::removeAll"), -1, [&](Items& items) {
        for (auto& item : items) elements.remove(std::exchange(item, nullptr));
    });
}

void removeAll(Elements& elements, const IArray* source) {
    for (Items items = itemsOf(source, "IArray::removeAll"); !items.empty(); items.pop_back()) {
        elements.remove(items.back());
    }
}

}  // namespace kova::detail
