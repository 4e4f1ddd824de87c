// The upgrade question's arithmetic and its order of checks, without files.
#include "popup/upgrade_check.h"

#include <gtest/gtest.h>

namespace popup {
namespace {

constexpr int64_t kMiB = 1048576;

TEST(UpgradeCheckTest, PackageBytes) {
    const std::optional<uint64_t> none;
    const struct Case {
        const char* name;
        std::optional<int32_t> megabytes;
        std::vector<std::optional<uint64_t>> gps;
        int64_t bytes;
    } cases[] = {
        {"no INFO.txt always fits", std::nullopt, {1000, 1000, 1000, 1000}, -1},
        {"20 MB and four GPS files", 20, {1000, 1000, 1000, 1000}, 20 * kMiB + 4000},
        {"a GPS file that cannot be opened adds nothing",
         20,
         {1000, none, 1000, none},
         20 * kMiB + 2000},
        {"no number on line 5", 0, {none, none, none, none}, 0},
        {"2048 MB does not wrap", 2048, {none, none, none, none}, 2048 * kMiB},
        {"4096 MB", 4096, {1000, 1000, 1000, 1000}, 4096 * kMiB + 4000},
        {"the largest count of megabytes", INT32_MAX, {}, int64_t{INT32_MAX} * kMiB},
        {"an absurd file size stays in range", 1, {UINT64_MAX}, kMiB + (int64_t{1} << 40)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PackageBytes(c.megabytes, c.gps), c.bytes) << c.name;
}

TEST(UpgradeCheckTest, VerdictsInTheirOrder) {
    UpgradeFacts usable;
    usable.folderPresent = true;
    usable.unitVersion = 2106;
    usable.upgradeVersion = 2107;
    usable.sdPresent = true;
    usable.freeBytes = 30 * kMiB;
    usable.packageBytes = 20 * kMiB + 4000;

    const struct Case {
        const char* name;
        void (*change)(UpgradeFacts&);
        UpgradeVerdict verdict;
    } cases[] = {
        {"a newer upgrade with room starts", [](UpgradeFacts&) {}, UpgradeVerdict::kStart},
        {"the same version passes", [](UpgradeFacts& f) { f.upgradeVersion = f.unitVersion; },
         UpgradeVerdict::kStart},
        {"an older version", [](UpgradeFacts& f) { f.upgradeVersion = 2105; },
         UpgradeVerdict::kNoUsableUpgrade},
        {"no upgrade folder", [](UpgradeFacts& f) { f.folderPresent = false; },
         UpgradeVerdict::kNoUsableUpgrade},
        {"an older version on a locked card",
         [](UpgradeFacts& f) {
             f.upgradeVersion = 1;
             f.sdLocked = true;
         },
         UpgradeVerdict::kNoUsableUpgrade},
        {"a locked card", [](UpgradeFacts& f) { f.sdLocked = true; }, UpgradeVerdict::kSdLocked},
        {"a lock without a card is no lock",
         [](UpgradeFacts& f) {
             f.sdLocked = true;
             f.sdPresent = false;
         },
         UpgradeVerdict::kStart},
        {"exactly the room needed", [](UpgradeFacts& f) { f.freeBytes = f.packageBytes; },
         UpgradeVerdict::kStart},
        {"one byte short", [](UpgradeFacts& f) { f.freeBytes = f.packageBytes - 1; },
         UpgradeVerdict::kNoSpace},
        {"a 4096 MB package on a card with 3 GiB free",
         [](UpgradeFacts& f) {
             f.packageBytes = 4096 * kMiB;
             f.freeBytes = 3072 * kMiB;
         },
         UpgradeVerdict::kNoSpace},
        {"an unknown package size fits a full card",
         [](UpgradeFacts& f) {
             f.packageBytes = -1;
             f.freeBytes = 0;
         },
         UpgradeVerdict::kStart},
    };
    for (const Case& c : cases) {
        UpgradeFacts facts = usable;
        c.change(facts);
        EXPECT_EQ(JudgeUpgrade(facts), c.verdict) << c.name;
    }
}

} // namespace
} // namespace popup
