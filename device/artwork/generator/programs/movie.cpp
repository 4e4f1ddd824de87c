// The movie player: a dark screen with the video area (left, filled by the
// video), a light card behind the time texts, the movie list (right) and
// the volume column; the option and delete screens are backgrounds of
// their own. The side keys and the status icons are drawn keyed.
#include "bitmap_list.h"
#include "programs/catalogue.h"

std::vector<BitmapDescription> MovieBitmaps() {
    const std::string movie = "Movie\\";
    const std::string common = "Common\\";
    BitmapList list;
    list.Background(movie + "VIDEO_BG.bmp", 800, 480, "Video")
        .Cards({{86, 340, 386, 50},   // the time bar and its times
                {492, 60, 232, 304},  // parent folder key and the list
                {726, 70, 60, 312}}); // volume keys and number
    // One card a row behind its name, its step keys and its value.
    list.Background(movie + "video_option_bg.bmp", 800, 480, "Options")
        .Cards({{86, 196, 628, 46}, {86, 244, 628, 46}, {86, 292, 628, 46}})
        .Captions({{{96, 198, 210, 43}, "Repeat"},
                   {{96, 246, 210, 43}, "Subtitles"},
                   {{96, 294, 210, 43}, "Resume"}});
    // Shared with the photo viewer's delete popup.
    list.Background(common + "deleteing_popup_bg.bmp", 800, 480, "Delete")
        .Cards({{200, 150, 400, 200}})
        .Captions({{{220, 180, 360, 56}, "Delete this file?"}});

    // The transport and screen keys along the bottom.
    const struct {
        const char* stem;
        const char* label;
        const char* symbol;
    } keys[] = {{"rew", "Rewind", "◀◀"},   {"pause", "Pause", "Ⅱ"}, {"play", "Play", "▶"},
                {"stop", "Stop", "■"},     {"ff", "Forward", "▶▶"}, {"del", "Delete", "×"},
                {"option", "Options", "≡"}};
    for (const auto& key : keys) {
        list.Button(movie + "video_" + key.stem + "_nor.bmp", State::Normal, 98, 76, key.label,
                    key.symbol);
        list.Button(movie + "video_" + key.stem + "_sel.bmp", State::Pressed, 98, 76, key.label,
                    key.symbol);
    }
    list.Button(common + "quick_mp3_nor.bmp", State::Normal, 52, 52, "MUSIC", {}, true);
    list.Button(common + "quick_mp3_sel.bmp", State::Pressed, 52, 52, "MUSIC", {}, true);

    // The option screen: reset and close, a step key on each side of a
    // value, and the values as strips (one frame a value).
    list.Button(common + "option_reset_nor.bmp", State::Normal, 197, 76, "Reset");
    list.Button(common + "option_reset_sel.bmp", State::Pressed, 197, 76, "Reset");
    list.Button(common + "option_close_nor.bmp", State::Normal, 197, 76, "Close", "×");
    list.Button(common + "option_close_sel.bmp", State::Pressed, 197, 76, "Close", "×");
    list.Button(movie + "video_option_pre_nor.bmp", State::Normal, 52, 43, "", "◀");
    list.Button(movie + "video_option_pre_sel.bmp", State::Pressed, 52, 43, "", "◀");
    list.Button(movie + "video_option_next_nor.bmp", State::Normal, 52, 43, "", "▶");
    list.Button(movie + "video_option_next_sel.bmp", State::Pressed, 52, 43, "", "▶");
    list.Strip(movie + "video_option_mode.bmp", 3, 151, 26, "Once|Repeat all|Repeat one", false);
    list.Strip(movie + "video_option_see.bmp", 2, 105, 27, "Off|On", false);
    list.Strip(movie + "video_option_use.bmp", 2, 79, 20, "Off|On", false);

    // The time bar, its fill and the list's card, track and thumb.
    list.Bar(movie + "nip_timebar_nor_vd.bmp", 369, 8);
    list.Bar(movie + "video_timebar_sel.bmp", 369, 8, State::Selected);
    list.Bar(movie + "list_sel.bmp", 179, 46, State::Selected);
    list.Card(movie + "LIST_BG.bmp", 206, 262, "", {}, 35, 46);
    list.Card(movie + "loading_bg.bmp", 319, 135, "Reading the video files…", "▶");
    list.Card(movie + "popup_background1.bmp", 400, 200, "");
    return list.Take();
}
