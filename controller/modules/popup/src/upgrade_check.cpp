#include "popup/upgrade_check.h"

#include <algorithm>
#include <cstdint>

namespace popup {

int64_t PackageBytes(std::optional<int32_t> megabytes,
                     const std::vector<std::optional<uint64_t>>& gpsFileSizes) {
    if (!megabytes)
        return -1;
    int64_t bytes = static_cast<int64_t>(*megabytes) * kBytesPerMegabyte;
    // Larger than any card; a size beyond it counts as it, so the sum
    // stays in range.
    constexpr uint64_t kLargestFile = uint64_t{1} << 40;
    for (const std::optional<uint64_t>& size : gpsFileSizes) {
        if (size)
            bytes += static_cast<int64_t>(std::min(*size, kLargestFile));
    }
    return bytes;
}

UpgradeVerdict JudgeUpgrade(const UpgradeFacts& facts) {
    if (!facts.folderPresent || facts.upgradeVersion < facts.unitVersion)
        return UpgradeVerdict::kNoUsableUpgrade;
    if (facts.sdPresent && facts.sdLocked)
        return UpgradeVerdict::kSdLocked;
    if (facts.freeBytes >= facts.packageBytes)
        return UpgradeVerdict::kStart;
    return UpgradeVerdict::kNoSpace;
}

} // namespace popup
