// The main menu: a full-screen background and eight 115x124 keys, each in
// a normal and a pressed look. The keys are drawn opaque, on the
// background's plain screen colour.
#include "bitmap_list.h"
#include "programs/catalogue.h"

std::vector<BitmapDescription> HubdeckBitmaps() {
    const std::string dir = "MainAppZelto-QTX\\";
    const auto states = {State::Normal, State::Pressed};
    BitmapList list;
    list.Background(dir + "bg.bmp", 800, 480, "Main menu");
    list.Buttons(dir + "navi", states, 115, 124, "Navigation", "◎");
    list.Buttons(dir + "dmb", states, 115, 124, "DMB", "▣");
    list.Buttons(dir + "movie", states, 115, 124, "Video", "▶");
    list.Buttons(dir + "mp3", states, 115, 124, "Music", "♬");
    list.Buttons(dir + "photo", states, 115, 124, "Pictures", "▦");
    list.Buttons(dir + "telmo", states, 115, 124, "AV input", "◈");
    list.Buttons(dir + "upgrade", states, 115, 124, "Upgrade", "↑");
    list.Buttons(dir + "setting", states, 115, 124, "Settings", "※");
    return list.Take();
}
