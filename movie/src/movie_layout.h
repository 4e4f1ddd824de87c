// The movie screen: its bitmaps, its twenty-six buttons, five texts and
// nine image items, the video area, the time bar and the movie list,
// where each sits and what it draws.
#pragma once

// The image ids, movie_image::, made by the build from tables/movie_images.inc.
#include "movie_image_ids.h"

#include "player/player_list_layout.h"
#include "ui/element_rows.h"

#include <cstddef>
#include <cstdint>

namespace movie {

// Buttons by index; the index is also what UM_BUTTON_UP carries.
enum MovieButton {
    kButtonRewind = 0,
    kButtonPlayPause = 1,
    kButtonStop = 2,
    kButtonForward = 3,
    kButtonDelete = 4,
    kButtonOptions = 5,
    kButtonFm = 6,
    kButtonHome = 7,
    kButtonNavigation = 8,
    kButtonDmb = 9,
    kButtonMusic = 10,
    kButtonSettings = 11,
    kButtonVolumeUp = 12,
    kButtonVolumeDown = 13,
    kButtonClose = 14,
    kButtonOptionReset = 15,
    kButtonOptionClose = 16,
    kButtonRepeatBack = 17,
    kButtonRepeatForward = 18,
    kButtonSubtitleBack = 19,
    kButtonSubtitleForward = 20,
    kButtonResumeBack = 21,
    kButtonResumeForward = 22,
    kButtonYes = 23,
    kButtonNo = 24,
    kButtonParent = 25,
    // Not on the screen: the remote's next and previous keys.
    kButtonRemoteNext = 26,
    kButtonRemotePrevious = 27,
};
constexpr size_t kMovieButtonCount = 26;

enum MovieText {
    kTextClock = 0,
    kTextVolume = 1,
    kTextSubtitle = 2,           // in the normal view
    kTextFullScreenSubtitle = 3, // in full screen
    kTextSystemVolume = 4,
};
constexpr size_t kMovieTextCount = 5;

enum MovieItem {
    kItemAnnunciator = 0,
    kItemSd = 1,
    kItemUsb = 2,
    kItemFm = 3,
    kItemMute = 4,
    kItemRepeatValue = 5,
    kItemSubtitleValue = 6,
    kItemResumeValue = 7,
    kItemLoading = 8,
};
constexpr size_t kMovieItemCount = 9;

// Button 1: 0 shows the play picture, 1 the pause picture.
constexpr int kPlayPicture = 0;
constexpr int kPausePicture = 1;

struct MovieButtonLayout : CUL2DButtonRow {
    bool shown;    // at start
    bool disabled; // at start
};

struct MovieTextLayout {
    int x, y, width, height;
    uint32_t colour;
    int fontHeight;
    bool shown;
    bool multiLine;
};

struct MovieItemLayout : CUL2DItemRow {
    int frame; // at start
    bool shown;
};

extern const MovieButtonLayout kMovieButtons[kMovieButtonCount];
extern const MovieTextLayout kMovieTexts[kMovieTextCount];
extern const MovieItemLayout kMovieItems[kMovieItemCount];

constexpr uint32_t kMovieKeyColour = 0xFF00FF;
// The video shows through this colour (red 8, green 0, blue 8).
constexpr uint32_t kVideoKeyColour = 0x080008;
constexpr wchar_t kMovieFontFace[] = L"Vexa";
constexpr int kMovieFontWeight = 400;

// The movie volume's number moves one pixel left at 10.
constexpr int kVolumeTextX = 735;
constexpr int kVolumeTextXAtMaximum = 734;

// The window.
constexpr unsigned kMovieViewId = 65010;
constexpr int kMovieViewWidth = 800;
constexpr int kMovieViewHeight = 480;

// The video area (panel) and the rectangles the video is laid out in.
constexpr int kPanelX = 94, kPanelY = 73, kPanelWidth = 370, kPanelHeight = 260;
struct VideoRect {
    int32_t left, top, right, bottom;
};
constexpr VideoRect kNormalVideoRect = {94, 73, 464, 333};
constexpr VideoRect kFullVideoRect = {0, 0, 800, 480};

// The time bar and the strip redrawn with it (bar and time texts).
constexpr int kSeekBarX = 94, kSeekBarY = 347, kSeekBarWidth = 369, kSeekBarHeight = 8;
constexpr RECT kSeekArea = {85, 342, 85 + 387, 342 + 44};

// The list: six rows a page, 46 pixels apart.
constexpr player::PlayerListRows kMovieList = {
    {510, 94, 206, 262},  // the list: x, y, width, height
    {510, 83, 689, 129},  // the first row
    {524, 96, 679, 120},  // the name
    {547, 96, 702, 120},  // a folder's name
    {510, 101, 520, 113}, // the played mark
    {522, 101, 541, 113}, // the folder icon
    {{689, 94, 716, 356},
     {689, 94, 716, 356},
     {689, 94, 716, 149},
     {689, 94, 716, 356},
     movie_image::kScrollTrack,
     movie_image::kScrollThumb},
    movie_image::kListBackground,
    2, // video files
    kMovieKeyColour,
    kMovieFontFace,
    kMovieFontWeight,
};

} // namespace movie
