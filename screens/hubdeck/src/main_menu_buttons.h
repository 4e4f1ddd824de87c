// The main menu's eight buttons: where each sits, its images, the screen
// the controller is asked for when it is released, and how long all
// buttons stay locked afterwards, so that a second tap cannot send a
// second request while the controller is still switching.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Every button is drawn and touched in the same 115x124 rectangle.
constexpr int kMainMenuButtonWidth = 115;
constexpr int kMainMenuButtonHeight = 124;

struct MainMenuButton {
    const char* name; // for logs and test messages ("ID_BUT_NAVI")
    int x, y;         // origin of the drawing and touch rectangle
    int normalImage;  // also the selected and the disabled image
    int pressedImage;
    uint32_t request;   // code posted to the controller on release
    uint32_t lockMs;    // how long all buttons stay disabled afterwards
    const wchar_t* log; // debug line printed on release
};

constexpr size_t kMainMenuButtonCount = 8;
extern const MainMenuButton kMainMenuButtons[kMainMenuButtonCount];

// The button of a release notice's index, or nullptr for any other index.
const MainMenuButton* FindMainMenuButton(WPARAM index);
