// The photo viewer's screen: its bitmaps, its twenty-five buttons, four
// texts and eight image items, and the two layouts of its list (the folder
// rows of list mode and the thumbnail grid), where each sits and what it
// draws.
#pragma once

// The image ids, photo_image::, made by the build from tables/photo_images.inc.
#include "photo_image_ids.h"

#include "ui/element_rows.h"

#include <cstddef>
#include <cstdint>

namespace photo {

// Buttons by index; the index is also what UM_BUTTON_UP and UM_BUTTON_DOWN carry.
enum PhotoButton {
    kButtonPreviousPicture = 0, // full screen
    kButtonNextPicture = 1,     // full screen
    kButtonSlideShow = 2,
    kButtonDelete = 3,
    kButtonOptions = 4,
    kButtonFm = 5,
    kButtonHome = 6,
    kButtonNavigation = 7,
    kButtonDmb = 8,
    kButtonMusic = 9,
    kButtonMovie = 10,
    kButtonCloseList = 11,
    kButtonOptionReset = 12,
    kButtonOptionClose = 13,
    kButtonSlideTimeBack = 14,
    kButtonSlideTimeForward = 15,
    kButtonRotationBack = 16,
    kButtonRotationForward = 17,
    kButtonFileNameBack = 18,
    kButtonFileNameForward = 19,
    kButtonYes = 20,
    kButtonNo = 21,
    kButtonPreviousPage = 22,
    kButtonNextPage = 23,
    kButtonCloseThumbnails = 24,
};
constexpr size_t kPhotoButtonCount = 25;

enum PhotoText { kTextClock = 0, kTextVolume = 1, kTextPageCounter = 2, kTextFileName = 3 };
constexpr size_t kPhotoTextCount = 4;

enum PhotoItem {
    kItemAnnunciator = 0,
    kItemSd = 1,
    kItemUsb = 2,
    kItemFm = 3,
    kItemMute = 4,
    kItemSlideTime = 5,
    kItemRotation = 6,
    kItemFileName = 7,
};
constexpr size_t kPhotoItemCount = 8;

struct PhotoButtonLayout : CUL2DButtonRow {
    bool visible; // before the first mode is entered
    bool disabled;
};

struct PhotoTextLayout {
    int x, y, width, height;
    uint32_t colour;
    int weight;
    int fontHeight;
    bool transparent;
    bool visible;
};

struct PhotoItemLayout : CUL2DItemRow {
    bool visible;
};

extern const PhotoButtonLayout kPhotoButtons[kPhotoButtonCount];
extern const PhotoTextLayout kPhotoTexts[kPhotoTextCount];
extern const PhotoItemLayout kPhotoItems[kPhotoItemCount];

constexpr uint32_t kPhotoKeyColour = 0xFF00FF;
constexpr wchar_t kPhotoFontFace[] = L"Vexa";
// DrawText's DT_CENTER | DT_VCENTER, the format of every text of the screen.
constexpr unsigned kPhotoTextFormat = 5;

// The FM transmitter key's text: centred, bold, 28 pixels, over the whole key.
constexpr uint32_t kFmLabelColour = 0xE6E6DC;
constexpr int kFmLabelHeight = 28;

// The window.
constexpr unsigned kPhotoViewId = 65010;
constexpr int kPhotoViewWidth = 800;
constexpr int kPhotoViewHeight = 480;

// The loading picture, drawn over the screen while a scan runs.
constexpr int kLoadingX = 240, kLoadingY = 152, kLoadingWidth = 319, kLoadingHeight = 135;

// Full screen: the band of the arrows, y above its top and at most its
// bottom, and each arrow's x range.
constexpr int kArrowBandTop = 185, kArrowBandBottom = 258;
constexpr int kPreviousArrowLeft = 20, kPreviousArrowRight = 61;
constexpr int kNextArrowLeft = 739, kNextArrowRight = 780;

// The list in its two layouts.
struct PhotoRect {
    int left, top, right, bottom;
};

struct PhotoArea {
    int x, y, width, height;
};

struct PhotoListLayout {
    PhotoArea area;
    int background;
    int itemsPerPage, itemsPerRow;
    int gapX, gapY;
    bool gridExtraRow;
    PhotoRect row;
    PhotoRect text;
    uint32_t textNormal, textSelected; // pressed as selected
    int textWeight, textHeight;
    unsigned textFormat;
    bool picture; // one picture column over the cell
    PhotoRect icon;
    CUL2DScrollBarRow scrollBar;
};

extern const PhotoListLayout kFolderListLayout;
extern const PhotoListLayout kThumbnailLayout;

// Pictures a thumbnail page holds (two rows of four).
constexpr int kThumbnailsPerPage = 8;
// The thumbnail cell, and the size of what the controller answers with.
constexpr int kThumbnailWidth = 129;
constexpr int kThumbnailHeight = 109;

// The list's notifications, posted to the frame ("PHOTO_WINDOW").
constexpr unsigned kFileTapMessage = 1189;
constexpr unsigned kFolderTapMessage = 1190;
constexpr unsigned kPageChangeMessage = 1191;

} // namespace photo
