// What the popup's page shows: per button whether it is shown and
// disabled, per image item whether it is shown, where and at which frame.
// The popup's logic changes this model; the window copies it into its
// elements before it draws.
#pragma once

#include "popup_layout.h"

struct PopupButtonState {
    bool visible = false;
    bool disabled = false;
};

struct PopupItemState {
    bool visible = false;
    int x = 0, y = 0;
    int frame = 0;
};

struct PopupScreen {
    PopupButtonState buttons[kPopupButtonCount];
    PopupItemState items[kPopupItemCount];
};

// The page as it is built: every element hidden and enabled, every item
// at its place at frame 0.
PopupScreen BuiltPopupScreen();
