// The DMB screen: the normal page with its status band, the key rail on
// the left, the video frame, the channel list's light card and the volume
// column; the split view's page with its name card and volume display;
// the mode, scan, mute and split-view keys; the T-DMB/DAB badge over the
// split view. The screen draws its list rows, the volume figure and the
// channel name in dark colours, so everything behind them is light. The
// keys and status marks it shares with the music screen are drawn there,
// the list's card and the music key with the movie screen's.
#include "bitmap_list.h"
#include "palette.h"
#include "programs/catalogue.h"
#include "text_painter.h"

#include <algorithm>

namespace {

using palette::kCard;
using palette::kCardEdge;
using palette::kCardMark;
constexpr Rgb kVideoBlack{0x05, 0x07, 0x0A};
constexpr Rgb kDabBadge{0x6A, 0x52, 0x20};


void Text(Canvas& c, TextPainter& text, const std::string& label, Rect box, int height, Rgb colour) {
    if (label.empty())
        return;
    text.DrawCentred(c, label, text.FitHeight(label, height, box.w), box, colour);
}

void Card(Canvas& c, Rect r, int radius) {
    c.FillRoundRect(r, radius, kCardEdge);
    c.FillRoundRect({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, std::max(1, radius - 1), kCard);
}

void Field(Canvas& c, Rect r) {
    c.FillVerticalGradient(r, palette::kScreen, palette::kScreenDeep);
}

// A dark band with a lit edge: the status band on top, the key rows.
void Band(Canvas& c, Rect r, bool edgeBelow) {
    c.FillVerticalGradient(r, palette::kBand, palette::kScreenDeep);
    const int edge = edgeBelow ? r.y + r.h - 1 : r.y;
    c.FillRect({r.x, edge, r.w, 1}, palette::kPanelEdge);
    c.FillRect({r.x, edge, std::min(r.w, 120), 1}, palette::kAccent);
}

// The black picture area with a thin frame and a faint mark in its middle.
void VideoFrame(Canvas& c, TextPainter& text, Rect inner) {
    c.FillRoundRect({inner.x - 4, inner.y - 4, inner.w + 8, inner.h + 8}, 6, palette::kPanelEdge);
    c.FillRect(inner, kVideoBlack);
    Text(c, text, "▣", {inner.x, inner.y + inner.h / 2 - 46, inner.w, 60}, 48,
         palette::kKey);
    Text(c, text, "DMB", {inner.x, inner.y + inner.h / 2 + 14, inner.w, 28}, 20,
         palette::kKeyEdge);
}

void PaintNormalPage(Canvas& c, TextPainter& text, const BitmapDescription&) {
    Field(c, {0, 0, 800, 480});
    Band(c, {0, 0, 800, 46}, true);
    Text(c, text, "DMB  TV · Radio", {14, 8, 190, 30}, 20, palette::kTextSoft);
    // The rail behind the screen keys.
    c.FillRoundRect({6, 74, 66, 330}, 10, palette::kScreenDeep);
    c.FillRect({71, 84, 1, 310}, palette::kPanelEdge);
    VideoFrame(c, text, {94, 79, 369, 290});
    // The channel list's card and the volume column.
    Card(c, {504, 76, 218, 286}, 8);
    Card(c, {730, 72, 52, 306}, 8);
    Text(c, text, "VOL", {730, 182, 52, 30}, 14, kCardMark);
    // Behind the row of keys.
    c.FillRect({0, 398, 800, 82}, palette::kScreenDeep);
}

void PaintSplitPage(Canvas& c, TextPainter& text, const BitmapDescription&) {
    Field(c, {0, 0, 800, 480});
    Band(c, {0, 0, 800, 52}, true);
    // The channel name's card between the channel keys.
    Card(c, {67, 58, 269, 46}, 8);
    VideoFrame(c, text, {4, 107, 392, 287});
    Band(c, {0, 396, 800, 84}, false);
    // The volume figure's display between the volume keys.
    c.FillRoundRect({164, 404, 72, 70}, 8, palette::kPanelEdge);
    c.FillRoundRect({165, 405, 70, 68}, 7, palette::kScreenDeep);
    Text(c, text, "VOL", {164, 408, 72, 18}, 12, palette::kTextSoft);
    // The right half lies off the screen in the split view; it carries
    // the full-screen page's title.
    Text(c, text, "DMB", {400, 180, 400, 120}, 64, palette::kKey);
}

// Each frame is mostly the key colour; its badge sits in the top band of
// the split view, between the back and close keys.
void PaintModeBadges(Canvas& c, TextPainter& text, const BitmapDescription& desc) {
    const int frameWidth = desc.width / desc.frames;
    const char* labels[] = {"T-DMB", "DAB"};
    const Rgb faces[] = {palette::kPressed, kDabBadge};
    for (int f = 0; f < desc.frames && f < 2; ++f) {
        const Rect badge{f * frameWidth + 14, 9, 132, 34};
        c.FillRoundRect(badge, 10, Mix(faces[f], palette::kText, 0.35));
        c.FillRoundRect({badge.x + 1, badge.y + 1, badge.w - 2, badge.h - 2}, 9, faces[f]);
        Text(c, text, labels[f], {badge.x + 4, badge.y + 2, badge.w - 8, badge.h - 4}, 20,
             palette::kText);
    }
}

// A key in a normal and a pressed look, "_nor" and "_sel".
void KeyPair(BitmapList& list, const std::string& stem, int w, int h, const std::string& label,
             const std::string& symbol = {}, bool keyed = false) {
    list.Button(stem + "_nor.bmp", State::Normal, w, h, label, symbol, keyed);
    list.Button(stem + "_sel.bmp", State::Pressed, w, h, label, symbol, keyed);
}

} // namespace

std::vector<BitmapDescription> DmbBitmaps() {
    const std::string dmb = "DMB\\";
    BitmapList list;
    list.Custom(dmb + "dmb_bg.bmp", 800, 480, PaintNormalPage);
    list.Custom(dmb + "NIP_BG.bmp", 800, 480, PaintSplitPage);

    // The row of keys along the bottom of the normal page.
    KeyPair(list, dmb + "dmb_dmb", 199, 76, "T-DMB television", "▣");
    KeyPair(list, dmb + "dmb_dab", 199, 76, "DAB radio", "♬");
    KeyPair(list, dmb + "dmb_scan", 198, 76, "Scan channels", "◎");
    KeyPair(list, dmb + "dmb_mute", 198, 76, "Mute", "♪");
    list.Button(dmb + "dmb_mute_foc.bmp", State::Selected, 198, 76, "Muted", "×");
    list.Card(dmb + "DMB_Scanning.bmp", 369, 290, "Scanning the band", "◎");

    // The split view's keys.
    KeyPair(list, dmb + "nip_back", 104, 50, "◀ Back");
    KeyPair(list, dmb + "nip_close", 104, 50, "Close ×");
    KeyPair(list, dmb + "nip_chprev", 52, 43, "◀");
    KeyPair(list, dmb + "nip_chnext", 52, 43, "▶");
    list.Button(dmb + "nip_mute_nor.bmp", State::Normal, 76, 80, "Sound", "♪");
    list.Button(dmb + "nip_mute_sel.bmp", State::Selected, 76, 80, "Muted", "×");
    KeyPair(list, dmb + "nip_voldn", 58, 80, "Down", "▼");
    KeyPair(list, dmb + "nip_volup", 58, 80, "Up", "▲");
    KeyPair(list, dmb + "nip_dmb", 76, 80, "T-DMB", "▣");
    KeyPair(list, dmb + "nip_dab", 76, 80, "DAB", "♬");
    list.Custom(dmb + "nip_icon_dmb_dab.bmp", 738, 290, PaintModeBadges, true, 2);
    return list.Take();
}
