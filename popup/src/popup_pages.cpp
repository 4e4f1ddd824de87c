#include "popup_pages.h"

#include "popup_answers.h"
#include "popup_layout.h"

using namespace popup_timer;

namespace {

constexpr PopupStep ShowButton(int i) {
    return {PopupStepOp::kShowButton, i, 0, kKeepPlace, 0};
}
constexpr PopupStep HideButton(int i) {
    return {PopupStepOp::kHideButton, i, 0, kKeepPlace, 0};
}
constexpr PopupStep ShowItem(int i, int frame, int x = kKeepPlace, int y = 0) {
    return {PopupStepOp::kShowItem, i, frame, x, y};
}
constexpr PopupStep HideItem(int i) {
    return {PopupStepOp::kHideItem, i, 0, kKeepPlace, 0};
}

// Screens a page returns to.
constexpr int32_t kMain = 0, kSetting = 1, kMovie = 2, kMusic = 3, kPhoto = 4, kDmb = 8;

// The navigation is not available (kinds 0-5, one per screen asking).
constexpr PopupPage NaviNotAvailable(int32_t origin) {
    return {origin, kNaviNotAvailable, true, nullptr, {ShowButton(0), ShowButton(1)}, 1, 1};
}

constexpr PopupPage UpgradeQuestion(int32_t origin) {
    return {origin, 0, true, nullptr,
            {ShowButton(5), ShowButton(6), ShowItem(2, kQuestionUpgrade)}, 5, 5};
}

// No usable upgrade (10), not enough free space (12): follows the upgrade
// question on the same popup and leaves its window as it is.
constexpr PopupPage UpgradeNotPossible(int enterCommand) {
    return {kKeepOrigin, 0, false, nullptr,
            {HideButton(5), HideButton(6), HideItem(2), ShowItem(3, kNoticeNoUpgrade, 228, 203),
             ShowButton(7)},
            enterCommand, enterCommand};
}

// The SD card is write-locked: kinds 16-21 from a screen, 22 during an
// upgrade (which may follow the upgrade question).
constexpr PopupPage SdLocked(int32_t origin) {
    return {origin, 0, true, nullptr,
            {HideButton(5), HideButton(6), HideItem(2), ShowItem(4, kNoticeSdLocked, 228, 212),
             ShowButton(12)},
            kNoCommand, kNoCommand};
}

// Indexed by kind; kind 9 has no page.
const PopupPage kPages[kPopupKindCount] = {
    /* 0 */ NaviNotAvailable(kMain),
    /* 1 */ NaviNotAvailable(kSetting),
    /* 2 */ NaviNotAvailable(kMovie),
    /* 3 */ NaviNotAvailable(kMusic),
    /* 4 */ NaviNotAvailable(kPhoto),
    /* 5 */ NaviNotAvailable(kDmb),
    /* 6 reset all settings? */
    {kSetting, 0, true, nullptr, {ShowItem(2, kQuestionReset), ShowButton(2), ShowButton(3)},
     2, 4},
    /* 7 */ UpgradeQuestion(kSetting),
    /* 8 */ UpgradeQuestion(kMain),
    /* 9 */ {kKeepOrigin, 0, false, nullptr, {}, kNoCommand, kNoCommand},
    /* 10 */ UpgradeNotPossible(7),
    /* 11 the upgrade failed */
    {kKeepOrigin, 0, true, nullptr, {ShowButton(8), ShowItem(4, kNoticeUpgradeFailed)}, 8, 8},
    /* 12 */ UpgradeNotPossible(kNoCommand),
    /* 13 driving warning before DMB */
    {kKeepOrigin, kDmbWarning, true, nullptr, {ShowItem(5, 0), ShowButton(9)}, 9, 9},
    /* 14 driving warning before video */
    {kKeepOrigin, kMovieWarning, true, L"MovieWarning", {ShowItem(5, 0), ShowButton(10)}, 10,
     10},
    /* 15 the navigation's SD card was removed */
    {kKeepOrigin, kNaviCardRemoved, true, nullptr, {ShowItem(6, 0), ShowButton(11)}, 11, 11},
    /* 16 */ SdLocked(kMain),
    /* 17 */ SdLocked(kSetting),
    /* 18 */ SdLocked(kMovie),
    /* 19 */ SdLocked(kMusic),
    /* 20 */ SdLocked(kPhoto),
    /* 21 */ SdLocked(kDmb),
    /* 22 */ SdLocked(kKeepOrigin),
    /* 23 notice that returns to the movie */
    {kKeepOrigin, kMovieNotice, true, nullptr, {ShowButton(13), ShowItem(7, 0)}, kNoCommand,
     kNoCommand},
};

} // namespace

const PopupPage* FindPopupPage(int32_t kind) {
    if (kind < 0 || kind >= kPopupKindCount || kPages[kind].steps[0].op == PopupStepOp::kNone)
        return nullptr;
    return &kPages[kind];
}
