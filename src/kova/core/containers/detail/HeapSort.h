#pragma once

#include <kova/core/containers/detail/Elements.h>

namespace kova::detail {

/// The standard library's sorts would not do: the order of equal elements would be theirs, and a comparison that throws
/// could lose an element.
void heapSort(Elements& elements, CompareFunction compare, void* context);

/// The orders of IComparable, with null as the least.
int32_t compareAscending(const PC<IBase>* first, const PC<IBase>* second, void*);
int32_t compareDescending(const PC<IBase>* first, const PC<IBase>* second, void*);

}  // namespace kova::detail
