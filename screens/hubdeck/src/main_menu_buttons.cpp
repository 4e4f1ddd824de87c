#include "main_menu_buttons.h"

#include "common/message_codes.h"

#include "hubdeck_image_ids.h"

namespace g2c = ipc::gui_to_controller;
using namespace hubdeck_image;

// Index order is the screen's button order: the top row left to right,
// then the bottom row.
const MainMenuButton kMainMenuButtons[kMainMenuButtonCount] = {
    {"ID_BUT_NAVI", 32, 100, kNaviNormal, kNaviPressed, g2c::MAINSCREEN_TO_NAVIGATION, 1500,
     L"\n\n MAINMENU___ID_BUT_NAVI up"},
    {"ID_BUT_DMB", 156, 100, kDmbNormal, kDmbPressed, g2c::MAINSCREEN_TO_DMB, 4000, L"\n\n MAINMENU___ID_BUT_DMB up"},
    {"ID_BUT_MULTI_VIDEO", 281, 100, kMovieNormal, kMoviePressed, g2c::MAINSCREEN_TO_MOVIE, 1500,
     L"\n\n MAINMENU___ID_BUT_MULTI_VIDEO up"},
    {"ID_BUT_MULTI_MUSIC", 405, 100, kMusicNormal, kMusicPressed, g2c::MAINSCREEN_TO_MUSIC, 1500,
     L"\n\n MAINMENU___ID_BUT_MULTI_MUSIC up"},
    {"ID_BUT_MULTI_PICTURE", 32, 273, kPhotoNormal, kPhotoPressed, g2c::MAINSCREEN_TO_PHOTO, 1500,
     L"\n\n MAINMENU___ID_BUT_MULTI_PICTURE up"},
    {"ID_BUT_INPUT", 156, 273, kTelmoNormal, kTelmoPressed, g2c::MAINSCREEN_TO_TELMO, 3000,
     L"\n\n MAINMENU___ID_BUT_INPUT up"},
    {"ID_BTN_UPGRADE", 281, 273, kUpgradeNormal, kUpgradePressed, g2c::MAIN_GUI_UPGRADE, 1000, L"\nID_BTN_UPGRADE\n"},
    {"ID_BUT_SET", 405, 273, kSettingNormal, kSettingPressed, g2c::MAINSCREEN_TO_SETTING, 500,
     L"\n\n MAINMENU___ID_BUT_SET up"},
};

const MainMenuButton* FindMainMenuButton(WPARAM index) {
    return index < kMainMenuButtonCount ? &kMainMenuButtons[index] : nullptr;
}
