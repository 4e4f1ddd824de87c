#include "board/storage_probe.h"

#include "services/debug_log.h"

#include <windows.h>

#include <cstdio>

namespace controller {

namespace {

bool Exists(const std::wstring& root) {
    WIN32_FIND_DATAW data;
    HANDLE found = FindFirstFileW(root.c_str(), &data);
    if (found == INVALID_HANDLE_VALUE)
        return false;
    FindClose(found);
    return true;
}

} // namespace

int32_t SdUsagePercent(uint64_t totalBytes, uint64_t totalFreeBytes) {
    const uint64_t totalMb = totalBytes / 1000000;
    const uint64_t usedMb = (totalBytes - totalFreeBytes) / 1000000;
    if (static_cast<int32_t>(totalMb) == 0)
        return 0;
    return static_cast<int32_t>(usedMb) * 100 / static_cast<int32_t>(totalMb);
}

StorageProbe::StorageProbe(std::wstring sdRoot, std::wstring usbRoot)
    : m_sdRoot(std::move(sdRoot)), m_usbRoot(std::move(usbRoot)) {}

bool StorageProbe::IsSdPresent() const {
    return Exists(m_sdRoot);
}

bool StorageProbe::IsUsbPresent() const {
    return Exists(m_usbRoot);
}

bool StorageProbe::IsSdLocked() const {
    const std::wstring probe = m_sdRoot + L"\\CheckUSBLock";
    FILE* file = _wfopen(probe.c_str(), L"wb");
    if (file == nullptr) {
        DebugLog("\nSD Card is locked up\n");
        return true;
    }
    std::fclose(file);
    DeleteFileW(probe.c_str());
    return false;
}

bool StorageProbe::MeasureSd() {
    ULARGE_INTEGER freeToCaller, total, totalFree;
    if (!GetDiskFreeSpaceExW(m_sdRoot.c_str(), &freeToCaller, &total, &totalFree)) {
        DebugLog("\nUpdate Storage Information false");
        return false;
    }
    m_freeToCaller = freeToCaller.QuadPart;
    m_total = total.QuadPart;
    m_totalFree = totalFree.QuadPart;
    return true;
}

int32_t StorageProbe::SdUsedPercent() {
    int32_t percent = 0;
    if (IsSdPresent()) {
        DebugLog("\n Have SD");
        MeasureSd();
        percent = SdUsagePercent(m_total, m_totalFree);
    }
    DebugLog("\n PERCENT OF SD CARD : %d", percent);
    return percent;
}

uint64_t StorageProbe::SdTotalFreeBytes() {
    if (IsSdPresent())
        MeasureSd();
    return m_totalFree;
}

} // namespace controller
