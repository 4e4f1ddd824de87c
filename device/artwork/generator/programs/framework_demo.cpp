// The framework's demonstration program: besides the main menu's artwork
// it draws a status strip (three frames: off, SD, USB) and a round badge,
// both drawn transparently.
#include "bitmap_list.h"
#include "programs/catalogue.h"

std::vector<BitmapDescription> FrameworkDemoBitmaps() {
    BitmapList list;
    list.Strip("FrameworkDemo\\status_strip.bmp", 3, 60, 30, "off|SD|USB");
    list.Icon("FrameworkDemo\\badge.bmp", 48, 48, "UI");
    return list.Take();
}
