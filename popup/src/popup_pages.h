// The kinds of popup the controller asks for by number
// (common/popup_kinds.h): which elements
// each kind shows or hides, the screen it returns to, the timer it starts
// and the command the remote control's enter key runs on it.
#pragma once

#include <cstddef>
#include <cstdint>

// kNone marks the unused places behind a page's steps.
enum class PopupStepOp : uint8_t { kNone, kShowButton, kHideButton, kShowItem, kHideItem };

// One change of the page. An item is shown at `frame`, moved first to
// (x, y) unless x is kKeepPlace.
struct PopupStep {
    PopupStepOp op;
    int element;
    int frame;
    int x, y;
};
constexpr int kKeepPlace = -1;

// A kind that keeps the screen the popup returns to.
constexpr int32_t kKeepOrigin = -1;
constexpr int kNoCommand = -1;
constexpr size_t kMaxPopupSteps = 6;

struct PopupPage {
    int32_t origin;     // the screen it returns to (the settings record's screen values)
    uint32_t timer;     // started when the page is shown; 0: none
    bool showsFrame;    // shows the popup's window, which the controller may have hidden
    const wchar_t* log; // printed when the page is shown; nullptr: nothing
    PopupStep steps[kMaxPopupSteps];
    // The enter key's command, and the one it runs once that command's
    // button is hidden (the reset question's page after the reset).
    int enterCommand;
    int enterCommandOnceHidden;
};

// The page of a kind; nullptr for kind 9 and for numbers outside 0-23,
// which show nothing.
const PopupPage* FindPopupPage(int32_t kind);
