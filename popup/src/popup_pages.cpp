#include "popup_pages.h"

#include "popup_answers.h"
#include "popup_layout.h"

#include "common/popup_kinds.h"
#include "common/settings_record.h"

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

struct KindPage {
    int32_t kind;
    PopupPage page;
};

namespace popup_kind = ipc::popup_kind;

// One row per kind, in the order of the kinds.
constexpr KindPage kPages[popup_kind::kCount] = {
    {popup_kind::kNaviMissingFromMain, NaviNotAvailable(ipc::kScreenMainMenu)},
    {popup_kind::kNaviMissingFromSetting, NaviNotAvailable(ipc::kScreenSettings)},
    {popup_kind::kNaviMissingFromMovie, NaviNotAvailable(ipc::kScreenMovie)},
    {popup_kind::kNaviMissingFromMusic, NaviNotAvailable(ipc::kScreenMusic)},
    {popup_kind::kNaviMissingFromPhoto, NaviNotAvailable(ipc::kScreenPhoto)},
    {popup_kind::kNaviMissingFromDmb, NaviNotAvailable(ipc::kScreenDmb)},
    // Once confirmed, its page says so (button 4).
    {popup_kind::kResetQuestion, Page(ipc::kScreenSettings, 0, Frame::kShow, 2, 4,
                                      ShowItem(2, kQuestionReset), ShowButton(2), ShowButton(3))},
    {popup_kind::kUpgradeFromSetting, UpgradeQuestion(ipc::kScreenSettings)},
    {popup_kind::kUpgradeFromMain, UpgradeQuestion(ipc::kScreenMainMenu)},
    // 9: no page.
    {9, Page(kKeepOrigin, 0, Frame::kLeave, kNoCommand, kNoCommand)},
    {popup_kind::kNoUsableUpgrade, UpgradeNotPossible(7)},
    {popup_kind::kUpgradeFailed,
     Page(kKeepOrigin, 0, Frame::kShow, 8, 8, ShowButton(8), ShowItem(4, kNoticeUpgradeFailed))},
    {popup_kind::kNoSpaceForUpgrade, UpgradeNotPossible(kNoCommand)},
    {popup_kind::kWarningBeforeDmb,
     Page(kKeepOrigin, kDmbWarning, Frame::kShow, 9, 9, ShowItem(5, 0), ShowButton(9))},
    {popup_kind::kWarningBeforeMovie,
     Logged(Page(kKeepOrigin, kMovieWarning, Frame::kShow, 10, 10, ShowItem(5, 0), ShowButton(10)),
            L"MovieWarning")},
    {popup_kind::kNaviCardRemoved,
     Page(kKeepOrigin, kNaviCardRemoved, Frame::kShow, 11, 11, ShowItem(6, 0), ShowButton(11))},
    {popup_kind::kSdLockedFromMain, SdLocked(ipc::kScreenMainMenu)},
    {popup_kind::kSdLockedFromSetting, SdLocked(ipc::kScreenSettings)},
    {popup_kind::kSdLockedFromMovie, SdLocked(ipc::kScreenMovie)},
    {popup_kind::kSdLockedFromMusic, SdLocked(ipc::kScreenMusic)},
    {popup_kind::kSdLockedFromPhoto, SdLocked(ipc::kScreenPhoto)},
    {popup_kind::kSdLockedFromDmb, SdLocked(ipc::kScreenDmb)},
    {popup_kind::kSdLockedDuringUpgrade, SdLocked(kKeepOrigin)},
    {popup_kind::kMovieNotice, Page(kKeepOrigin, kMovieNotice, Frame::kShow, kNoCommand, kNoCommand,
                                    ShowButton(13), ShowItem(7, 0))},
};

constexpr bool InKindOrder() {
    for (int32_t k = 0; k < popup_kind::kCount; ++k)
        if (kPages[k].kind != k)
            return false;
    return true;
}
static_assert(InKindOrder(), "the pages are indexed by kind");

} // namespace

const PopupPage* FindPopupPage(int32_t kind) {
    if (kind < 0 || kind >= popup_kind::kCount ||
        kPages[kind].page.steps[0].op == PopupStepOp::kNone)
        return nullptr;
    return &kPages[kind].page;
}
