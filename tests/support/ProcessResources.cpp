/*
 * Counts by probing: it tries handle values, uses up the TLS indexes and walks the heaps.
 */
#include <kova/win32/Api.h>

#include <support/ProcessResources.h>

#include <vector>

namespace kova::test {

int countHandles() {
    int count = 0;
    DWORD flags = 0;
    // Handles are given lowest first, so a long run of unused values ends the table.
    for (LONG handle = 4, unused = 0; unused < 1024; handle += 4) {
        const bool used = GetHandleInformation(LongToHandle(handle), &flags) != 0;
        count += used;
        unused = used ? 0 : unused + 1;
    }
    return count;
}

// Takes indexes until none is left, then gives them all back. Meanwhile other threads can get
// none.
int countFreeTlsIndexes() {
    std::vector<DWORD> indexes;
    for (DWORD index; (index = TlsAlloc()) != TLS_OUT_OF_INDEXES;) indexes.push_back(index);
    for (DWORD index : indexes) TlsFree(index);
    return static_cast<int>(indexes.size());
}

int countHeapBlocks() {
    // The 8 spare places allow for heaps created between the two calls.
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 8);
    heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    int count = 0;
    for (const HANDLE heap : heaps) {
        HeapLock(heap);
        // HeapWalk starts at the first block only if the entry is zeroed, so each heap needs a
        // fresh one.
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heap, &entry)) count += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        HeapUnlock(heap);
    }
    return count;
}

}  // namespace kova::test
