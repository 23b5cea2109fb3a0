#pragma once

#include <kova/win32/Api.h>

#include <cstdint>
#include <span>

#include <shtypes.h>

// The bytes of an item ID list: records that each begin with their own size in 16 bits, and then a size of 0.
namespace kova::win32::detail {

using Records = std::span<const uint8_t>;

/// The bytes of a record's size, and so of the terminator.
inline constexpr size_t sizeFieldBytes = sizeof(SHITEMID::cb);

/// The bytes of one record.
Records recordOf(const SHITEMID* item);

/// The bytes before the terminator; none for null.
Records recordsOf(const ITEMIDLIST* list);

struct SplitRecords {
    Records parent;
    Records last;
};

/// Both halves are empty if `records` is.
SplitRecords splitRecords(Records records);

/// Fills `block` with `first`, `second` and the terminator, and returns it.
ITEMIDLIST* writeList(void* block, Records first, Records second = {});

}  // namespace kova::win32::detail
