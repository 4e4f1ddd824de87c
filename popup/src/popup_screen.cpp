#include "popup_screen.h"

PopupScreen BuiltPopupScreen() {
    PopupScreen screen;
    for (size_t i = 0; i < kPopupItemCount; ++i) {
        screen.items[i].x = kPopupItems[i].x;
        screen.items[i].y = kPopupItems[i].y;
    }
    return screen;
}
