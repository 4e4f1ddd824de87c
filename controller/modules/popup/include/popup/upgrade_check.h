// The firmware-upgrade question's checks, apart from where their facts
// come from: the bytes an upgrade package needs on the SD card, and which
// answer the unit gives (no usable upgrade, a write-locked card, too
// little room, or the upgrade viewer).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace popup {

// The GPS parameter files the upgrade writes beside the package.
constexpr const wchar_t* kGpsParameterFiles[] = {
    L"\\SDMMC DISK\\DataStorage\\gpspara0.bin",
    L"\\SDMMC DISK\\DataStorage\\gpspara1.bin",
    L"\\SDMMC DISK\\DataStorage\\gpspara2.bin",
    L"\\SDMMC DISK\\DataStorage\\gpspara3.bin",
};

constexpr int64_t kBytesPerMegabyte = 1048576;

// The package size in bytes: the megabytes of the SD card's INFO.txt
// times 1048576 plus each GPS parameter file's size (one that cannot be
// opened adds nothing); -1, which always fits, when INFO.txt is missing
// or unopenable. Counted in 64 bits: a package of 2048 MB or more is not
// wrapped into a small or negative size.
int64_t PackageBytes(std::optional<int32_t> megabytes,
                     const std::vector<std::optional<uint64_t>>& gpsFileSizes);

// What the upgrade question leads to.
enum class UpgradeVerdict {
    kNoUsableUpgrade, // no upgrade folder, or an older version
    kSdLocked,        // the card is write-locked
    kNoSpace,         // too little free room for the package
    kStart,           // the upgrade viewer starts
};

struct UpgradeFacts {
    bool folderPresent = false;
    int32_t unitVersion = 0;
    int32_t upgradeVersion = 0;
    bool sdPresent = false;
    bool sdLocked = false;
    int64_t freeBytes = 0;
    int64_t packageBytes = 0;
};

// The checks in their order; an upgrade of the unit's own version passes.
UpgradeVerdict JudgeUpgrade(const UpgradeFacts& facts);

} // namespace popup
