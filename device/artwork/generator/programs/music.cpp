// The music player: a dark screen with light cards behind the title and
// artist, the album art and the time bar (left), the song list (right)
// and the volume column; the side keys, the status icons and the played
// mark and folder icon are drawn transparently. The screen draws its
// texts in dark colours, so everything behind them is light.
#include "bitmap_list.h"
#include "programs/catalogue.h"

std::vector<BitmapDescription> MusicBitmaps() {
    const std::string mp3 = "mp3\\";
    const std::string common = "Common\\";
    const auto states = {State::Normal, State::Selected};
    BitmapList list;
    list.Background(mp3 + "mp3_bg.bmp", 800, 480, "Music")
        .Cards({{86, 62, 218, 328},   // title, artist, album art, time bar and times
                {322, 60, 398, 304},  // parent folder key and the list
                {726, 70, 60, 312}}); // volume keys and number

    // The side keys, drawn keyed over the screen.
    const struct {
        const char* stem;
        const char* label;
    } side[] = {
        {"home", "HOME"}, {"navi", "NAVI"}, {"dmb", "DMB"}, {"video", "VIDEO"}, {"set", "SET"}};
    for (const auto& key : side) {
        list.Button(common + "quick_" + key.stem + "_nor.bmp", State::Normal, 52, 52, key.label, {},
                    true);
        list.Button(common + "quick_" + key.stem + "_sel.bmp", State::Pressed, 52, 52, key.label,
                    {}, true);
    }

    // The transport and mode keys along the bottom.
    list.Button(mp3 + "mp3_rew_nor.bmp", State::Normal, 83, 76, "Prev", "◀◀");
    list.Button(mp3 + "mp3_rew_sel.bmp", State::Pressed, 83, 76, "Prev", "◀◀");
    const struct {
        const char* stem;
        const char* label;
        const char* symbol;
    } keys[] = {
        {"pause", "Pause", "Ⅱ"},      {"play", "Play", "▶"},       {"stop", "Stop", "■"},
        {"ff", "Next", "▶▶"},         {"rpt01", "Once", "→"},      {"rpt02", "Repeat all", "⇔"},
        {"rpt03", "Repeat one", "①"}, {"play01", "In order", "⇒"}, {"play02", "Shuffle", "⇄"},
        {"eq01", "Normal", "EQ"},     {"eq02", "Pop", "EQ"},       {"eq03", "Hiphop", "EQ"},
        {"eq04", "Rap", "EQ"},        {"eq05", "Grunge", "EQ"}};
    for (const auto& key : keys) {
        list.Button(mp3 + "mp3_" + key.stem + "_nor.bmp", State::Normal, 84, 76, key.label,
                    key.symbol);
        list.Button(mp3 + "mp3_" + key.stem + "_sel.bmp", State::Pressed, 84, 76, key.label,
                    key.symbol);
    }
    // Off and its press; on carries the frequency as the key's own text.
    list.Button(common + "FMT_nor.bmp", State::Normal, 198, 76, "FM transmitter", "◎");
    list.Button(common + "FMT_sel.bmp", State::Pressed, 198, 76, "FM transmitter", "◎");
    list.Button(common + "FMT_D.bmp", State::Selected, 198, 76, "");

    list.Buttons("MainApp-XT420\\lcdoff", states, 84, 76, "Screen off");
    list.Button(common + "vol_up_nor.bmp", State::Normal, 44, 93, "▲");
    list.Button(common + "vol_up_sel.bmp", State::Pressed, 44, 93, "▲");
    list.Button(common + "vol_dn_nor.bmp", State::Normal, 44, 93, "▼");
    list.Button(common + "vol_dn_sel.bmp", State::Pressed, 44, 93, "▼");
    list.Button(common + "folder_nor_2.bmp", State::Normal, 43, 34, "↑");
    list.Button(common + "folder_sel_2.bmp", State::Pressed, 43, 34, "↑");
    list.Button(common + "close_nor.bmp", State::Normal, 47, 42, "×");
    list.Button(common + "close_sel.bmp", State::Pressed, 47, 42, "×");

    // The status row: frame 0 off, frame 1 lit.
    // The signal level, drawn opaque over the DMB screen's status band.
    list.Strip(common + "annunciator.bmp", 7, 40, 25, "0|1|2|3|4|5|6", false);
    list.Strip(common + "meta_ind_sd.bmp", 2, 28, 20, "SD|SD");
    list.Strip(common + "meta_ind_usb.bmp", 2, 28, 20, "USB|USB");
    list.Strip(common + "meta_ind_fmt.bmp", 2, 31, 25, "FM|FM");
    // The screens draw the system volume's number 28 pixels right of the
    // mute icon's left edge, over the icon's frame: the badge leaves it room.
    list.Strip(common + "meta_ind_mtue.bmp", 2, 44, 20, "♪|♪×", true, 26);

    // The list: the played mark, the folder icon, the card behind the six
    // rows (46 pixels apart, the first 35 pixels below the card's top), its
    // track and thumb.
    list.Bar(common + "list_sel.bmp", 10, 12, State::Selected, true);
    list.Folder(common + "icon_dir.bmp", 19, 12);
    list.Card(mp3 + "LIST_BG.bmp", 361, 262, "", {}, 35, 46);
    list.Bar(common + "scroll_bar_bg.bmp", 27, 262);
    list.Bar(common + "scroll-button.bmp", 27, 55, State::Selected);

    // The time bar, its fill and the knob on the fill's end.
    list.Bar(mp3 + "timebar.bmp", 195, 8);
    list.Bar(mp3 + "timebar_sel.bmp", 195, 8, State::Selected);
    list.Ball(common + "BALL.bmp", 16, 16);

    list.Card(mp3 + "loading_bg.bmp", 319, 135, "Reading the music files…", "♬");
    list.Card(mp3 + "mp3_no_albumart.bmp", 195, 194, "No album art", "♬");
    return list.Take();
}
