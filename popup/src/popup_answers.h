// How the popup answers: the command each button's release runs and what
// each of its timers does when it expires. Everything the popup tells the
// controller goes through one of these.
#pragma once

#include <cstdint>

enum class PopupAnswerKind : uint8_t {
    kNone,
    kGoBack,       // back to the screen that opened the popup, by its origin
    kPost,         // post `code` with `value`
    kNoByOrigin,   // the upgrade's NO: back to the settings program (origin 1) or
                   // the main menu (origin 0); nothing from elsewhere
    kWarning,      // a driving warning's answer `code`, posted once per popup
    kRestart,      // the board restarts the unit
    kConfirmReset, // post `code`, then show the reset-done page
};

struct PopupAnswer {
    PopupAnswerKind kind;
    uint32_t code;
    int32_t value;
};

struct PopupCommand {
    const wchar_t* log; // printed first; nullptr: nothing
    uint32_t timer;     // killed before answering; 0: none
    int disables;       // button disabled after answering; -1: none
    PopupAnswer answer;
};

// The command of a released button's index; nullptr: the index does
// nothing (button 0, indexes past the last button).
const PopupCommand* FindPopupCommand(uintptr_t index);

// The frame's timers. Each one answers once: it is killed when it expires.
struct PopupTimer {
    uint32_t id;
    uint32_t periodMs;
    const wchar_t* log; // printed on expiry; nullptr: nothing
    PopupAnswer answer;
};

namespace popup_timer {
constexpr uint32_t kNaviNotAvailable = 1; // kinds 0-5: back after 4 s
constexpr uint32_t kDmbWarning = 2;       // kind 13: DMB after 4 s
constexpr uint32_t kMovieWarning = 3;     // kind 14: movie after 4 s
constexpr uint32_t kNaviCardRemoved = 4;  // kind 15: restart after 5 s
constexpr uint32_t kMovieNotice = 6;      // kind 23: back to the movie after 4 s
} // namespace popup_timer

// nullptr for an id that is none of the popup's timers.
const PopupTimer* FindPopupTimer(uintptr_t id);
