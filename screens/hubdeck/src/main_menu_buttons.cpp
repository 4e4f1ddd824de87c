#include "main_menu_buttons.h"

#include "common/message_codes.h"

namespace g2c = ipc::gui_to_controller;

// Index order is the screen's button order: the top row left to right,
// then the bottom row.
const MainMenuButton kMainMenuButtons[kMainMenuButtonCount] = {
    {"ID_BUT_NAVI", 32, 100, 1, 2, g2c::MAINSCREEN_TO_NAVIGATION, 1500,
     L"\n\n MAINMENU___ID_BUT_NAVI up"},
    {"ID_BUT_DMB", 156, 100, 3, 4, g2c::MAINSCREEN_TO_DMB, 4000, L"\n\n MAINMENU___ID_BUT_DMB up"},
    {"ID_BUT_MULTI_VIDEO", 281, 100, 5, 6, g2c::MAINSCREEN_TO_MOVIE, 1500,
     L"\n\n MAINMENU___ID_BUT_MULTI_VIDEO up"},
    {"ID_BUT_MULTI_MUSIC", 405, 100, 7, 8, g2c::MAINSCREEN_TO_MUSIC, 1500,
     L"\n\n MAINMENU___ID_BUT_MULTI_MUSIC up"},
    {"ID_BUT_MULTI_PICTURE", 32, 273, 9, 10, g2c::MAINSCREEN_TO_PHOTO, 1500,
     L"\n\n MAINMENU___ID_BUT_MULTI_PICTURE up"},
    {"ID_BUT_INPUT", 156, 273, 11, 12, g2c::MAINSCREEN_TO_TELMO, 3000,
     L"\n\n MAINMENU___ID_BUT_INPUT up"},
    {"ID_BTN_UPGRADE", 281, 273, 13, 14, g2c::MAIN_GUI_UPGRADE, 1000, L"\nID_BTN_UPGRADE\n"},
    {"ID_BUT_SET", 405, 273, 15, 16, g2c::MAINSCREEN_TO_SETTING, 500,
     L"\n\n MAINMENU___ID_BUT_SET up"},
};

const MainMenuButton* FindMainMenuButton(WPARAM index) {
    return index < kMainMenuButtonCount ? &kMainMenuButtons[index] : nullptr;
}
