#include "popup_answers.h"

#include "popup_layout.h"

#include "common/message_codes.h"

#include <iterator>

namespace g2c = ipc::gui_to_controller;
using namespace popup_timer;

namespace {

// The value of POPUP_TO_MOVIE that comes from the movie's notice.
constexpr int32_t kFromMovieNotice = 100;

constexpr PopupAnswer kGoBack = {PopupAnswerKind::kGoBack, 0, 0};
constexpr PopupAnswer kNoByOrigin = {PopupAnswerKind::kNoByOrigin, 0, 0};
constexpr PopupAnswer kRestart = {PopupAnswerKind::kRestart, 0, 0};
constexpr PopupAnswer Post(uint32_t code, int32_t value = 0) {
    return {PopupAnswerKind::kPost, code, value};
}
constexpr PopupAnswer Warning(uint32_t code) {
    return {PopupAnswerKind::kWarning, code, 0};
}

// Indexed by the button's index.
const PopupCommand kCommands[kPopupButtonCount] = {
    /* 0 */ {nullptr, 0, -1, {PopupAnswerKind::kNone, 0, 0}},
    /* 1 */ {nullptr, kNaviNotAvailable, 1, kGoBack},
    /* 2 */ {nullptr, 0, -1, {PopupAnswerKind::kConfirmReset, g2c::POPUP_GUI_RESET_ALL_OK, 0}},
    /* 3 */ {nullptr, 0, -1, kGoBack},
    /* 4 */ {nullptr, 0, -1, kGoBack},
    /* 5 */ {L"\nID_BTN_UPGRADE_YES\n", 0, -1, Post(g2c::POPUP_GUI_UPGRADE_YES)},
    /* 6 */ {L"\nID_BTN_UPGRADE_NO\n", 0, -1, kNoByOrigin},
    /* 7 */ {L"\nID_BTN_UPGRADE_NOSDCARD_OK\n", 0, -1, kNoByOrigin},
    /* 8 */ {L"\nID_BTN_UPGRADE_OK", 0, -1, Post(g2c::POPUP_GUI_UPGRADE_OK)},
    /* 9 */ {nullptr, kDmbWarning, 9, Warning(g2c::POPUP_GUI_TURNON_DMB)},
    /* 10 */ {L"\nID_BTN_MOVIE_OK\n", kMovieWarning, 10, Warning(g2c::POPUP_GUI_TURNON_MOVIE)},
    // The restart does not return on the unit; the timer is killed so
    // that a board which does return is asked only once.
    /* 11 */ {L"\nID_BTN_QARVI_REMOVE_OK\n", kNaviCardRemoved, -1, kRestart},
    /* 12 */ {nullptr, 0, -1, kGoBack},
    // Its timer would give the same answer a second time.
    /* 13 */ {nullptr, kMovieNotice, -1, Post(g2c::POPUP_TO_MOVIE, kFromMovieNotice)},
};

const PopupTimer kTimers[] = {
    {kNaviNotAvailable, 4000, L"\nexit POPUP\n", kGoBack},
    {kDmbWarning, 4000, nullptr, Warning(g2c::POPUP_GUI_TURNON_DMB)},
    {kMovieWarning, 4000, L"\nTimerMovieWarningProc", Warning(g2c::POPUP_GUI_TURNON_MOVIE)},
    {kNaviCardRemoved, 5000, nullptr, kRestart},
    {kMovieNotice, 4000, nullptr, Post(g2c::POPUP_TO_MOVIE, kFromMovieNotice)},
};

} // namespace

const PopupCommand* FindPopupCommand(uintptr_t index) {
    if (index >= std::size(kCommands) || kCommands[index].answer.kind == PopupAnswerKind::kNone)
        return nullptr;
    return &kCommands[index];
}

const PopupTimer* FindPopupTimer(uintptr_t id) {
    for (const PopupTimer& timer : kTimers) {
        if (timer.id == id)
            return &timer;
    }
    return nullptr;
}
