#include "heap_bytes.h"

#include <windows.h>

#include <vector>

namespace test_support {

namespace {

std::optional<uint64_t> BusyBytesOf(HANDLE heap) {
    if (!HeapLock(heap))
        return std::nullopt;
    uint64_t busy = 0;
    PROCESS_HEAP_ENTRY entry = {};
    while (HeapWalk(heap, &entry)) {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            busy += entry.cbData;
    }
    const bool walked = GetLastError() == ERROR_NO_MORE_ITEMS;
    HeapUnlock(heap);
    if (!walked)
        return std::nullopt;
    return busy;
}

} // namespace

std::optional<uint64_t> HeapBusyBytes() {
    std::vector<HANDLE> heaps(16);
    for (;;) {
        const DWORD count = GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data());
        if (count == 0)
            return std::nullopt;
        if (count <= heaps.size()) {
            heaps.resize(count);
            break;
        }
        heaps.resize(count);
    }
    uint64_t busy = 0;
    for (HANDLE heap : heaps) {
        const std::optional<uint64_t> bytes = BusyBytesOf(heap);
        if (!bytes)
            return std::nullopt;
        busy += *bytes;
    }
    return busy;
}

} // namespace test_support
