// The AV input screen: the screen shows the outside picture through the
// video key colour, so only its close key is ever drawn, transparently.
// Its full-screen background ("Common\16bit_photo_full_screen_bg.bmp") is
// loaded by the program but never drawn; the photo viewer draws that file
// in its empty thumbnail cells, so it is described with the photo viewer's.
#include "bitmap_list.h"
#include "programs/catalogue.h"

std::vector<BitmapDescription> TelmoBitmaps() {
    BitmapList list;
    list.Button("Telmo\\telmo_btn_close_nor.bmp", State::Normal, 52, 52, "", "×", true);
    list.Button("Telmo\\telmo_btn_close_sel.bmp", State::Pressed, 52, 52, "", "×", true);
    return list.Take();
}
