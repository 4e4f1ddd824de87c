// The music screen: its bitmaps, its seventeen buttons, five texts and six
// image items, the time bar and the song list, where each sits and what it
// draws.
#pragma once

// The image ids, music_image::, made by the build from tables/music_images.inc.
#include "music_image_ids.h"

#include "player/player_list_layout.h"
#include "ui/element_rows.h"

#include <cstddef>
#include <cstdint>

namespace music {

// Buttons by index; the index is also what UM_BUTTON_UP carries.
enum MusicButton {
    kButtonHome = 0,
    kButtonNavigation = 1,
    kButtonDmb = 2,
    kButtonMovie = 3,
    kButtonSettings = 4,
    kButtonPrevious = 5,
    kButtonPlayPause = 6,
    kButtonStop = 7,
    kButtonNext = 8,
    kButtonRepeat = 9,
    kButtonShuffle = 10,
    kButtonEq = 11,
    kButtonFm = 12,
    kButtonClose = 13,
    kButtonVolumeUp = 14,
    kButtonVolumeDown = 15,
    kButtonParent = 16,
};
constexpr size_t kMusicButtonCount = 17; // set up of the window's 24
constexpr int kWindowButtonCount = 24;

enum MusicText {
    kTextTitle = 0,
    kTextArtist = 1,
    kTextVolume = 2,
    kTextClock = 3,
    kTextSystemVolume = 4
};
constexpr size_t kMusicTextCount = 5;

enum MusicItem {
    kItemAnnunciator = 0,
    kItemSd = 1,
    kItemUsb = 2,
    kItemFm = 3,
    kItemMute = 4,
    kItemLoading = 5
};
constexpr size_t kMusicItemCount = 6;

// Button 6: 0 shows the play picture, 1 the pause picture.
constexpr int kPlayPicture = 0;
constexpr int kPausePicture = 1;

// Every button is shown from the start; its touch rectangle is its drawing.
using MusicButtonLayout = CUL2DButtonRow;

struct MusicTextLayout {
    int x, y, width, height;
    uint32_t colour;
    int fontHeight;
    unsigned format;
    bool ellipsis;
};

struct MusicItemLayout : CUL2DItemRow {
    bool visible;
};

extern const MusicButtonLayout kMusicButtons[kMusicButtonCount];
extern const MusicTextLayout kMusicTexts[kMusicTextCount];
extern const MusicItemLayout kMusicItems[kMusicItemCount];

constexpr uint32_t kMusicKeyColour = 0xFF00FF;
constexpr wchar_t kMusicFontFace[] = L"Vexa";
constexpr int kMusicFontWeight = 400;

// The music volume's number moves one pixel left at 10.
constexpr int kVolumeTextX = 735;
constexpr int kVolumeTextXAtMaximum = 734;

// The window.
constexpr unsigned kMusicViewId = 65011;
constexpr int kMusicViewWidth = 800;
constexpr int kMusicViewHeight = 480;

// The album art.
constexpr int kAlbumArtX = 98;
constexpr int kAlbumArtY = 129;
constexpr int kAlbumArtWidth = 195;
constexpr int kAlbumArtHeight = 194;

// The time bar and the area redrawn with it (bar and time texts).
constexpr int kSeekBarX = 98, kSeekBarY = 342, kSeekBarWidth = 195, kSeekBarHeight = 8;
constexpr RECT kSeekArea = {89, 337, 89 + 213, 337 + 44};

// The list: six rows a page, 46 pixels apart.
constexpr player::PlayerListRows kMusicList = {
    {350, 94, 361, 262},  // the list: x, y, width, height
    {350, 83, 684, 129},  // the first row
    {364, 96, 674, 120},  // the name
    {387, 96, 697, 120},  // a folder's name
    {350, 101, 360, 113}, // the played mark
    {362, 101, 381, 113}, // the folder icon
    {{684, 94, 711, 356},
     {684, 94, 711, 356},
     {684, 94, 711, 149},
     {684, 94, 711, 356},
     music_image::kScrollTrack,
     music_image::kScrollThumb},
    music_image::kListBackground,
    1, // audio files
    kMusicKeyColour,
    kMusicFontFace,
    kMusicFontWeight,
};

} // namespace music
