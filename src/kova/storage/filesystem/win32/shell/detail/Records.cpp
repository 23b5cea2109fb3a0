#include <kova/storage/filesystem/win32/shell/detail/Records.h>

#include <algorithm>

namespace kova::win32::detail {

namespace {

size_t sizeAt(const uint8_t* record) { return record[0] | record[1] << 8; }

}  // namespace

Records recordOf(const SHITEMID* item) { return {reinterpret_cast<const uint8_t*>(item), item->cb}; }

Records recordsOf(const ITEMIDLIST* list) {
    if (!list) return {};
    const auto* const start = reinterpret_cast<const uint8_t*>(list);
    const uint8_t* end = start;
    while (const size_t size = sizeAt(end)) end += size;
    return {start, end};
}

SplitRecords splitRecords(Records records) {
    size_t last = 0;
    for (size_t at = 0; at < records.size(); at += sizeAt(&records[at])) last = at;
    return {records.first(last), records.subspan(last)};
}

ITEMIDLIST* writeList(void* block, Records first, Records second) {
    uint8_t* end = static_cast<uint8_t*>(block);
    for (const Records records : {first, second}) end = std::ranges::copy(records, end).out;
    std::fill_n(end, sizeFieldBytes, 0);
    return static_cast<ITEMIDLIST*>(block);
}

}  // namespace kova::win32::detail
