// Which storage is present, whether the SD card is write-protected and how
// full it is.
#pragma once

#include "common/storage_paths.h"

#include <cstdint>
#include <string>

namespace controller {

// Percentage of the SD card in use, computed in units of 10^6 bytes as the
// settings program shows it: 0 when the card holds less than one unit.
int32_t SdUsagePercent(uint64_t totalBytes, uint64_t totalFreeBytes);

// Which storage is there now, as the storage news handler reads it.
class StoragePresence {
  public:
    virtual ~StoragePresence() = default;
    virtual bool IsSdPresent() const = 0;
    virtual bool IsUsbPresent() const = 0;
    // Measures the card; 0 when it is absent or cannot be measured.
    virtual int32_t SdUsedPercent() = 0;
};

class StorageProbe : public StoragePresence {
  public:
    explicit StorageProbe(std::wstring sdRoot = storage::kSdRoot,
                          std::wstring usbRoot = storage::kUsbRoot);

    bool IsSdPresent() const override;
    bool IsUsbPresent() const override;
    // Creating a probe file on the card fails when it is write-protected.
    bool IsSdLocked() const;
    int32_t SdUsedPercent() override;
    // The card's free bytes, measured now; the last measurement when this
    // one fails, 0 when there never was one.
    uint64_t SdTotalFreeBytes();

  private:
    bool MeasureSd();

    std::wstring m_sdRoot;
    std::wstring m_usbRoot;
    // The last measurement, kept when a measurement fails.
    uint64_t m_freeToCaller = 0;
    uint64_t m_total = 0;
    uint64_t m_totalFree = 0;
};

} // namespace controller
