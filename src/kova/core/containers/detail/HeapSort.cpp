#include <kova/core/containers/detail/HeapSort.h>
#include <kova/core/object/Casts.h>
#include <kova/core/object/IComparable.h>

namespace kova::detail {

void heapSort(Elements& elements, CompareFunction compare, void* context) {
    requireNotNull(compare, "compare", "IArray::sort");

    // The heap is the first `size` elements.
    const auto siftDown = [&](int32_t parent, int32_t size) {
        while (parent < size / 2) {
            int32_t child = 2 * parent + 1;
            if (child + 1 < size && compare(&elements[child + 1], &elements[child], context) > 0) ++child;
            if (compare(&elements[parent], &elements[child], context) >= 0) return;
            std::swap(elements[parent], elements[child]);
            parent = child;
        }
    };

    const int32_t count = elements.getCount();
    for (int32_t parent = count / 2 - 1; parent > 0; --parent) siftDown(parent, count);
    for (int32_t size = count; size > 1; --size) {
        siftDown(0, size);
        std::swap(elements[0], elements[size - 1]);
    }
}

int32_t compareAscending(const PC<IBase>* first, const PC<IBase>* second, void*) {
    if (!*first) return *second ? -1 : 0;
    if (!*second) return 1;
    return checkedCast<IComparable>(first->get())->compareTo(second->get());
}

int32_t compareDescending(const PC<IBase>* first, const PC<IBase>* second, void*) {
    return -std::clamp(compareAscending(first, second, nullptr), -1, 1);
}

}  // namespace kova::detail
