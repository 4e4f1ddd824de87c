// The DMB screen's elements, where each sits and what it draws: the 21
// buttons, 11 texts and 7 image items, the video panel and the channel
// list, and what each of the four layouts changes (the frame's place, the
// freeze, the background, the status texts' and the panel's rectangles,
// the video rectangle and which elements are shown).
#pragma once

// The image ids, dmb_image::, made by the build from tables/dmb_images.inc.
#include "dmb_image_ids.h"

#include "ui/element_rows.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace dmb {

// Button indexes; each release runs the command of its index.
enum DmbButton : int {
    kBtnMode = 0, // T-DMB or DAB list
    kBtnScan = 1,
    kBtnMute = 2,
    kBtnFm = 3, // FM transmitter
    kBtnHome = 4,
    kBtnNavigation = 5,
    kBtnMusic = 6,
    kBtnVideo = 7,
    kBtnSettings = 8,
    kBtnVolumeUp = 9,
    kBtnVolumeDown = 10,
    kBtnClose = 11,
    kBtnBack = 12, // split layout: back to the normal layout
    kBtnSplitClose = 13,
    kBtnPrevious = 14,
    kBtnNext = 15,
    kBtnSplitMute = 16,
    kBtnSplitVolumeDown = 17,
    kBtnSplitVolumeUp = 18,
    kBtnSplitMode = 19,
    kBtnReadout = 20, // no images: the key of the hidden signal readout
};

enum DmbText : int {
    kTextClock = 0,
    kTextVolume = 1,
    kTextChannelName = 2,
    kTextSplitVolume = 3,
    kTextChanging = 4, // 4 to 6 are only ever hidden; text 7 carries every status
    kTextNoChannel = 5,
    kTextWeakSignal = 6,
    kTextStatus = 7,
    kTextLabel = 8, // the dynamic label, painted by the status painter
    kTextSystemVolume = 9,
    kTextReadout = 10,
};

enum DmbImageItem : int {
    kItemSignal = 0,
    kItemSd = 1,
    kItemUsb = 2,
    kItemFm = 3,
    kItemVolume = 4,
    kItemUnused = 5,
    kItemModeMark = 6,
};

constexpr size_t kDmbButtonCount = 21;
constexpr size_t kDmbTextCount = 11;
constexpr size_t kDmbItemCount = 7;
constexpr size_t kDmbLayoutCount = 4;

// The layouts (the settings record's nDmbLayout).
enum DmbLayoutId : int32_t {
    kLayoutNormal = 0,
    kLayoutFull = 1,
    kLayoutSplit = 2,  // beside the navigation, the window at x 400
    kLayoutSplit2 = 3, // beside the navigation, the window at x 200
};

// Where a button, a text or an image item is shown.
// kKept: the layouts leave its visibility as it is.
enum class DmbShownIn { kNormal, kSplit, kAlways, kNever, kKept };

// "Not set" of the table: a button that is never disabled keeps image 0.
constexpr int kImageNotSet = 0;

// The readout key's states have no images (kNoImage): it draws nothing.
struct DmbButtonLayout : CUL2DButtonRow {
    DmbShownIn shownIn;
};

struct DmbTextLayout {
    int x, y, width, height;
    COLORREF colour;
    int weight;
    int fontHeight;
    UINT format;
    bool multiLine;
    const wchar_t* text; // initial text
    bool shown;          // initially
    DmbShownIn shownIn;
};

struct DmbItemLayout : CUL2DItemRow {
    DmbShownIn shownIn;
};

// What one layout sets.
struct DmbLayoutGeometry {
    int frameX; // the frame window moves there (y 0, size kept)
    bool freeze;
    bool freezeShowsScreenInTdmb; // freeze colour -1 (the screen) in T-DMB mode
    int background;
    RECT statusRect; // texts 4 to 7, x, y, width, height
    int statusFontHeight;
    RECT panelRect;   // left, top, right, bottom
    RECT videoRect;   // x, y, width, height in screen pixels
    bool normalShown; // buttons 0 to 11, the list, texts 0 and 1, items 0 to 4
    bool splitShown;  // buttons 12 to 19, texts 2 and 3, item 6
};

extern const DmbButtonLayout kDmbButtons[kDmbButtonCount];
extern const DmbTextLayout kDmbTexts[kDmbTextCount];
extern const DmbItemLayout kDmbItems[kDmbItemCount];
extern const DmbLayoutGeometry kDmbLayouts[kDmbLayoutCount];

// The geometry of a layout; a value outside 0 to 3 is the normal layout.
const DmbLayoutGeometry& LayoutGeometry(int32_t layout);
// Whether an element marked `where` is shown in a layout (kKept: the
// caller keeps what it has).
bool ShownInLayout(DmbShownIn where, int32_t layout);

// The transparent colour of the keyed buttons and image items.
constexpr COLORREF kDmbKeyColour = RGB(0xFF, 0x00, 0xFF);
// The video shows through this colour.
constexpr COLORREF kDmbVideoKey = 0x080008;
// The split layouts' fill of the navigation's half.
constexpr COLORREF kDmbSplitFill = 0xF800F8;
constexpr RECT kDmbSplitFillRect = {0, 0, 400, 480};

// The text face of every text.
extern const wchar_t kDmbFace[];

// The FM transmitter key's label: 198 x 76 at the key's corner, white,
// 27 px, DrawText format 5.
constexpr int kFmLabelHeight = 27;
constexpr COLORREF kFmLabelColour = RGB(0xFF, 0xFF, 0xFF);
constexpr UINT kFmLabelFormat = 5;

// The video panel and the modes the program uses (the UI library's
// PanelMode values).
constexpr int32_t kPanelModePlain = 0;   // plain, the status texts over it
constexpr int32_t kPanelModeVideo = 2;   // the key colour: the video shows
constexpr int32_t kPanelModeSurface = 3; // the panel's own surface: a slide
constexpr RECT kDmbPanelRect = {94, 79, 463, 369};
constexpr int kPanelSurfaceWidth = 369;
constexpr int kPanelSurfaceHeight = 290;
// The full-size copy of the last slide.
constexpr int kSlideSurfaceWidth = 800;
constexpr int kSlideSurfaceHeight = 480;

// The window on the frame and its control id.
constexpr int kDmbViewWidth = 800;
constexpr int kDmbViewHeight = 480;
constexpr unsigned kDmbViewId = 65010;

// The channel list: 6 rows a page, numbered "%02d. %s".
struct DmbListGeometry {
    RECT element; // x, y, width, height
    RECT firstRow;
    RECT textCell;
    RECT iconCell;
    RECT track;
    RECT thumb;
    COLORREF normalColour, markedColour;
    int fontHeight, fontWeight;
    UINT textFormat;
};
constexpr int kDmbRowsPerPage = 6;
extern const DmbListGeometry kDmbList;

} // namespace dmb
