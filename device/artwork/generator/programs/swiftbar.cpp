// The quick bar over the navigation map: four 60x51 keys (home, video,
// DMB, music) in a normal and a pressed look, drawn transparently so the
// map shows around them.
#include "bitmap_list.h"
#include "programs/catalogue.h"

std::vector<BitmapDescription> SwiftbarBitmaps() {
    const std::string dir = "Common\\nquick_";
    BitmapList list;
    const struct {
        const char* stem;
        const char* label;
    } keys[] = {{"home", "Home"}, {"video", "Video"}, {"dmb", "DMB"}, {"mp3", "Music"}};
    // The keys are too small for a pictogram above the label.
    for (const auto& key : keys) {
        list.Button(dir + key.stem + "_nor.bmp", State::Normal, 60, 51, key.label, {}, true);
        list.Button(dir + key.stem + "_sel.bmp", State::Pressed, 60, 51, key.label, {}, true);
    }
    return list.Take();
}
