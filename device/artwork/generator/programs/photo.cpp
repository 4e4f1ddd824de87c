// The photo viewer: a dark screen for the folder list (its rows on a light
// card), another for the thumbnail grid (the grid on a light card, the
// page counter on a small one), the option popup with the wording the
// viewer never draws itself, the bottom keys, the page and full-screen
// arrows, the option values and the loading notice. The full-screen
// arrows are drawn transparently; the option values are drawn opaque. The
// keys, icons and the delete popup the viewer shares with the music and
// movie players are described there.
#include "bitmap_list.h"
#include "programs/catalogue.h"

std::vector<BitmapDescription> PhotoBitmaps() {
    const std::string photo = "Photo\\";
    const std::string common = "Common\\";
    BitmapList list;
    // A key's normal look (_nor), its pressed look (_sel) and, when asked,
    // its disabled look (_dis).
    auto key = [&list](const std::string& stem, int w, int h, const std::string& label,
                       const std::string& symbol, bool disabled) {
        list.Button(stem + "_nor.bmp", State::Normal, w, h, label, symbol);
        list.Button(stem + "_sel.bmp", State::Pressed, w, h, label, symbol);
        if (disabled)
            list.Button(stem + "_dis.bmp", State::Disabled, w, h, label, symbol);
    };

    list.Background(photo + "photo_list_bg.bmp", 800, 480, "Pictures");
    list.Background(photo + "PHOTO_BG.bmp", 800, 480, "Pictures")
        .Cards({{724, 359, 58, 30}}); // the page counter, drawn in black
    list.Background(photo + "photo_option_bg.bmp", 800, 480, "Picture options")
        .Captions({{{96, 198, 210, 43}, "Slide show time"},
                   {{96, 246, 210, 43}, "Rotation"},
                   {{96, 294, 210, 43}, "File name"}});

    // The bottom row: slide show and delete come in a disabled look too.
    key(photo + "photo_slide", 198, 76, "Slide show", "▶", true);
    key(photo + "photo_del", 198, 76, "Delete", "×", true);
    key(photo + "photo_option", 199, 76, "Options", "※", false);
    // The FM transmitter key pressed while on; its text is the frequency.
    list.Button(common + "FMT_D_sel.bmp", State::Pressed, 198, 76, "");

    // Full screen: previous and next picture over the picture itself.
    list.Button(photo + "16bit_mp3_pre_nor.bmp", State::Normal, 41, 72, "", "◀", true);
    list.Button(photo + "16bit_mp3_pre_sel.bmp", State::Pressed, 41, 72, "", "◀", true);
    list.Button(photo + "16bit_mp3_next_nor.bmp", State::Normal, 41, 72, "", "▶", true);
    list.Button(photo + "16bit_mp3_next_sel.bmp", State::Pressed, 41, 72, "", "▶", true);

    // Thumbnail mode: the grid's card, an empty cell, the page keys.
    list.Card(photo + "photo_thumbnail_bg.bmp", 557, 308, "");
    list.Card(common + "16bit_photo_full_screen_bg.bmp", 129, 109, "", "▦");
    key(photo + "photo_pre", 59, 109, "Page", "◀", false);
    key(photo + "photo_next", 59, 109, "Page", "▶", false);
    // Loaded, never drawn.
    list.Card(photo + "thumnail_bg.bmp", 129, 109, "");
    list.Card(photo + "photo_sel.bmp", 129, 109, "");
    list.Card(photo + "thumnail_folder.bmp", 129, 109, "", "▦");

    // The option popup: a value key on each side of each row and the
    // rows' values, frame by frame.
    key(photo + "left", 52, 43, "◀", "", false);
    key(photo + "right", 52, 43, "▶", "", false);
    constexpr bool kOpaque = false;
    list.Strip(photo + "icon_photo_option_show_time.bmp", 3, 151, 26,
               "5 seconds|10 seconds|15 seconds", kOpaque);
    list.Strip(photo + "icon_photo_option_rotate.bmp", 4, 106, 20, "None|270°|90°|Auto", kOpaque);
    list.Strip(photo + "icon_photo_option_filename.bmp", 2, 79, 20, "Hidden|Shown", kOpaque);

    // The folder list: its card with a line between the rows (46 pixels
    // apart, the first 7 pixels below the card's top) and its track.
    list.Card(photo + "LIST_BG.bmp", 415, 255, "", {}, 53, 46);
    list.Bar(photo + "scroll_bar_bg.bmp", 45, 255);
    list.Card(photo + "loading_bg.bmp", 319, 135, "Reading the pictures…", "▦");
    return list.Take();
}
