// The kinds of popup the controller asks the popup program for: its
// command-line argument in decimal, and lParam of
// `POPUP_CTR_CREATE_POPUP_SCREEN` 142.
#pragma once

#include <cstdint>

namespace ipc::popup_kind {

// The navigation program is not available; one kind per screen asking.
constexpr int32_t kNaviMissingFromMain = 0;
constexpr int32_t kNaviMissingFromSetting = 1;
constexpr int32_t kNaviMissingFromMovie = 2;
constexpr int32_t kNaviMissingFromMusic = 3;
constexpr int32_t kNaviMissingFromPhoto = 4;
constexpr int32_t kNaviMissingFromDmb = 5;
// Confirm the reset of all settings.
constexpr int32_t kResetQuestion = 6;
// The firmware-upgrade question, from the settings program or the main menu.
constexpr int32_t kUpgradeFromSetting = 7;
constexpr int32_t kUpgradeFromMain = 8;
// 9 shows nothing.
// What follows the upgrade question: no usable upgrade on the SD card, the
// upgrade failed, not enough free space.
constexpr int32_t kNoUsableUpgrade = 10;
constexpr int32_t kUpgradeFailed = 11;
constexpr int32_t kNoSpaceForUpgrade = 12;
// The driving warnings before DMB and before video.
constexpr int32_t kWarningBeforeDmb = 13;
constexpr int32_t kWarningBeforeMovie = 14;
// The navigation program's SD card was removed.
constexpr int32_t kNaviCardRemoved = 15;
// The SD card is write-locked; one kind per screen asking, and one during
// an upgrade.
constexpr int32_t kSdLockedFromMain = 16;
constexpr int32_t kSdLockedFromSetting = 17;
constexpr int32_t kSdLockedFromMovie = 18;
constexpr int32_t kSdLockedFromMusic = 19;
constexpr int32_t kSdLockedFromPhoto = 20;
constexpr int32_t kSdLockedFromDmb = 21;
constexpr int32_t kSdLockedDuringUpgrade = 22;
// A notice that returns to the movie.
constexpr int32_t kMovieNotice = 23;

// Kinds are 0 to kCount - 1.
constexpr int32_t kCount = 24;

} // namespace ipc::popup_kind
