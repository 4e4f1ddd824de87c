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

enum class Frame { kLeave, kShow };

// A page: the screen it returns to, its timer, whether it shows the
// popup's window, the enter key's commands and its steps in order.
template <typename... Steps>
constexpr PopupPage Page(int32_t origin, uint32_t timer, Frame frame, int enterCommand,
                         int enterCommandOnceHidden, Steps... steps) {
    static_assert(sizeof...(Steps) <= kMaxPopupSteps, "too many steps for one page");
    return {origin,     timer,        frame == Frame::kShow, nullptr,
            {steps...}, enterCommand, enterCommandOnceHidden};
}

constexpr PopupPage Logged(PopupPage page, const wchar_t* log) {
    page.log = log;
    return page;
}

// The navigation is not available (kinds 0-5, one per screen asking).
constexpr PopupPage NaviNotAvailable(int32_t origin) {
    return Page(origin, kNaviNotAvailable, Frame::kShow, 1, 1, ShowButton(0), ShowButton(1));
}

constexpr PopupPage UpgradeQuestion(int32_t origin) {
    return Page(origin, 0, Frame::kShow, 5, 5, ShowButton(5), ShowButton(6),
                ShowItem(2, kQuestionUpgrade));
}

// No usable upgrade (10), not enough free space (12): follows the upgrade
// question on the same popup and leaves its window as it is.
constexpr PopupPage UpgradeNotPossible(int enterCommand) {
    return Page(kKeepOrigin, 0, Frame::kLeave, enterCommand, enterCommand, HideButton(5),
                HideButton(6), HideItem(2), ShowItem(3, kNoticeNoUpgrade, 228, 203), ShowButton(7));
}

// The SD card is write-locked: kinds 16-21 from a screen, 22 during an
// upgrade (which may follow the upgrade question).
constexpr PopupPage SdLocked(int32_t origin) {
    return Page(origin, 0, Frame::kShow, kNoCommand, kNoCommand, HideButton(5), HideButton(6),
                HideItem(2), ShowItem(4, kNoticeSdLocked, 228, 212), ShowButton(12));
}

// Indexed by kind.
const PopupPage kPages[kPopupKindCount] = {
    /* 0 */ NaviNotAvailable(kMain),
    /* 1 */ NaviNotAvailable(kSetting),
    /* 2 */ NaviNotAvailable(kMovie),
    /* 3 */ NaviNotAvailable(kMusic),
    /* 4 */ NaviNotAvailable(kPhoto),
    /* 5 */ NaviNotAvailable(kDmb),
    // 6: reset all settings? Once confirmed, its page says so (button 4).
    Page(kSetting, 0, Frame::kShow, 2, 4, ShowItem(2, kQuestionReset), ShowButton(2),
         ShowButton(3)),
    /* 7 */ UpgradeQuestion(kSetting),
    /* 8 */ UpgradeQuestion(kMain),
    // 9: no page.
    Page(kKeepOrigin, 0, Frame::kLeave, kNoCommand, kNoCommand),
    /* 10 */ UpgradeNotPossible(7),
    // 11: the upgrade failed.
    Page(kKeepOrigin, 0, Frame::kShow, 8, 8, ShowButton(8), ShowItem(4, kNoticeUpgradeFailed)),
    /* 12 */ UpgradeNotPossible(kNoCommand),
    // 13: driving warning before DMB.
    Page(kKeepOrigin, kDmbWarning, Frame::kShow, 9, 9, ShowItem(5, 0), ShowButton(9)),
    // 14: driving warning before video.
    Logged(Page(kKeepOrigin, kMovieWarning, Frame::kShow, 10, 10, ShowItem(5, 0), ShowButton(10)),
           L"MovieWarning"),
    // 15: the navigation's SD card was removed.
    Page(kKeepOrigin, kNaviCardRemoved, Frame::kShow, 11, 11, ShowItem(6, 0), ShowButton(11)),
    /* 16 */ SdLocked(kMain),
    /* 17 */ SdLocked(kSetting),
    /* 18 */ SdLocked(kMovie),
    /* 19 */ SdLocked(kMusic),
    /* 20 */ SdLocked(kPhoto),
    /* 21 */ SdLocked(kDmb),
    /* 22 */ SdLocked(kKeepOrigin),
    // 23: notice that returns to the movie.
    Page(kKeepOrigin, kMovieNotice, Frame::kShow, kNoCommand, kNoCommand, ShowButton(13),
         ShowItem(7, 0)),
};

} // namespace

const PopupPage* FindPopupPage(int32_t kind) {
    if (kind < 0 || kind >= kPopupKindCount || kPages[kind].steps[0].op == PopupStepOp::kNone)
        return nullptr;
    return &kPages[kind];
}
