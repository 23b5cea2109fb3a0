#pragma once

#include <kova/core/containers/IConstArray.h>
#include <kova/core/containers/TCleaningSimpleArray.h>

// The store of an object array, and the operations on many elements at once. Each reads its source to the end before it
// changes the store, because the source may read the store.
namespace kova::detail {

/// Both kinds of array keep constant references. CArray takes none but mutable ones, so it may hand them out as such.
using Elements = TCleaningSimpleArray<PC<IBase>>;

void insertAll(Elements& elements, int32_t index, IConstEnum* source);
void insertAll(Elements& elements, int32_t index, const IArray* source);
void insertAll(Elements& elements, int32_t index, const IConstArray* source);

void removeAll(Elements& elements, IConstEnum* source);
void removeAll(Elements& elements, const IArray* source);

}  // namespace kova::detail
