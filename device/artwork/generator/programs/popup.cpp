// The popup: a full-screen background, OK, YES and NO keys (normal and
// pressed), and the notices and questions whose wording the popup never
// draws itself. The popup draws its notices with white as the transparent
// colour, so they are drawn opaque and hold no pure white.
#include "bitmap_list.h"
#include "programs/catalogue.h"

std::vector<BitmapDescription> PopupBitmaps() {
    const std::string common = "Common\\";
    const std::string setting = "Setting\\";
    BitmapList list;
    list.Background(common + "POPUP_BG.bmp", 800, 480, "Notice");
    list.Button(common + "popup_ok_nor.bmp", State::Normal, 133, 46, "OK");
    list.Button(common + "popup_ok_sel.bmp", State::Pressed, 133, 46, "OK");
    list.Button(common + "popup_no_nor.bmp", State::Normal, 133, 46, "NO");
    list.Button(common + "popup_no_sel.bmp", State::Pressed, 133, 46, "NO");
    list.Button(common + "popup_yes_nor.bmp", State::Normal, 133, 46, "YES");
    list.Button(common + "popup_yes_sel.bmp", State::Pressed, 133, 46, "YES");

    constexpr bool kOpaque = false;
    list.Strip(common + "popup_text_icon_00.bmp", 1, 458, 100, "Navigation is not available",
               kOpaque);
    list.Strip(setting + "setting_popup_1b_text_icon.bmp", 4, 343, 81,
               "Settings have been reset|Upgrade not possible from this SD card|"
               "The upgrade failed|The SD card is write-locked",
               kOpaque);
    list.Strip(setting + "setting_popup_2b_text_icon.bmp", 2, 343, 81,
               "Reset all settings?|Upgrade the firmware now?", kOpaque);
    list.Strip(common + "Upgrade_popup_text_icon.bmp", 1, 343, 81, "Upgrading the firmware",
               kOpaque);
    list.Strip(common + "popup_text_icon_03.bmp", 1, 458, 100, "Do not watch while driving",
               kOpaque);
    list.Strip(common + "popup_text_icon_04.bmp", 1, 458, 100,
               "Navigation SD card removed: restarting", kOpaque);
    list.Strip(common + "popup_text_icon_05.bmp", 1, 458, 100, "Back to the video", kOpaque);
    return list.Take();
}
