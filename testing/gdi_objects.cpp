#include "gdi_objects.h"

#include <winternl.h>

#include <vector>

namespace test_support {

namespace {

// The table: 0x10000 entries of 24 bytes, an entry in use when its type
// byte is not 0.
constexpr size_t kPebGdiTableOffset = 0x94; // 32-bit PEB's GdiSharedHandleTable
constexpr size_t kGdiEntries = 0x10000;
constexpr size_t kGdiEntrySize = 24;
constexpr size_t kGdiTypeOffset = 14;

} // namespace

std::optional<uint64_t> GdiHandleTableCount(HANDLE process) {
    PROCESS_BASIC_INFORMATION basic = {};
    if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic,
                                  nullptr) != 0)
        return std::nullopt;
    uint32_t table = 0;
    const auto* peb = reinterpret_cast<const uint8_t*>(basic.PebBaseAddress);
    if (!ReadProcessMemory(process, peb + kPebGdiTableOffset, &table, sizeof table, nullptr) ||
        table == 0)
        return std::nullopt;
    std::vector<uint8_t> entries(kGdiEntries * kGdiEntrySize);
    if (!ReadProcessMemory(process, reinterpret_cast<const void*>(static_cast<uintptr_t>(table)),
                           entries.data(), entries.size(), nullptr))
        return std::nullopt;
    uint64_t used = 0;
    for (size_t i = 0; i < kGdiEntries; ++i)
        used += entries[i * kGdiEntrySize + kGdiTypeOffset] != 0 ? 1 : 0;
    return used;
}

} // namespace test_support
