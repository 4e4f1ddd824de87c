// The framework's demonstration programs: besides the main menu's artwork
// a status strip (three frames: off, SD, USB) and a round badge, both drawn
// transparently; and the list view's demonstration: a panel behind the
// list, rows in their three states, the page arrows, the track, the thumb
// and a keyed folder mark.
#include "bitmap_list.h"
#include "programs/catalogue.h"

std::vector<BitmapDescription> FrameworkDemoBitmaps() {
    BitmapList list;
    list.Strip("FrameworkDemo\\status_strip.bmp", 3, 60, 30, "off|SD|USB");
    list.Icon("FrameworkDemo\\badge.bmp", 48, 48, "UI");
    list.Panel("FrameworkDemo\\list_bg.bmp", 560, 360, "List view");
    list.Buttons("FrameworkDemo\\list_row", {State::Normal, State::Pressed, State::Selected}, 520,
                 60, "");
    const auto arrowStates = {State::Normal, State::Pressed, State::Disabled};
    list.Buttons("FrameworkDemo\\list_up", arrowStates, 40, 40, "▲");
    list.Buttons("FrameworkDemo\\list_down", arrowStates, 40, 40, "▼");
    list.Bar("FrameworkDemo\\list_track.bmp", 24, 280);
    list.Bar("FrameworkDemo\\list_thumb.bmp", 20, 40, State::Selected, true);
    list.Icon("FrameworkDemo\\list_folder.bmp", 30, 30, "F");
    return list.Take();
}
