#include "photo_layout.h"

#include "player/status_row.h"

namespace photo {

using namespace photo_image;

namespace {

constexpr PhotoButtonLayout Key(int x, int y, int w, int h, int normal, int pressed, int disabled,
                                bool transparent, bool visible, bool startDisabled = false) {
    PhotoButtonLayout key = {};
    key.x = key.touchX = x;
    key.y = key.touchY = y;
    key.width = w;
    key.height = h;
    key.stateCount = 1;
    key.images[0].Set(normal, pressed, normal);
    key.disabledImage = disabled;
    key.transparent = transparent;
    key.visible = visible;
    key.disabled = startDisabled;
    return key;
}

constexpr PhotoButtonLayout SideKey(int y, int normal, int pressed) {
    return Key(13, y, 52, 52, normal, pressed, -1, true, false);
}

constexpr PhotoButtonLayout HomeKey() {
    PhotoButtonLayout key = SideKey(82, kHomeNormal, kHomePressed);
    key.touchX = 12;
    return key;
}

constexpr PhotoButtonLayout FmKey() {
    PhotoButtonLayout key =
        Key(601, 404, 199, 76, kFmOffNormal, kFmOffPressed, kFmOffNormal, false, true);
    key.stateCount = 2;
    key.images[1].Set(kFmOnNormal, kFmOnPressed, kFmOnNormal);
    return key;
}

constexpr PhotoButtonLayout OptionKey(int x, int y, int normal, int pressed) {
    return Key(x, y, 52, 43, normal, pressed, -1, false, false);
}

constexpr int kBottom = 404;
constexpr bool kTransparent = true;
constexpr bool kOpaque = false;
constexpr bool kShown = true;
constexpr bool kHidden = false;

} // namespace

const PhotoButtonLayout kPhotoButtons[kPhotoButtonCount] = {
    Key(20, 186, 41, 72, kPreviousPictureNormal, kPreviousPicturePressed, kPreviousPictureNormal,
        kTransparent, kShown),
    Key(739, 186, 41, 72, kNextPictureNormal, kNextPicturePressed, kNextPictureNormal, kTransparent,
        kShown),
    Key(0, kBottom, 198, 76, kSlideNormal, kSlidePressed, kSlideDisabled, kOpaque, kShown, true),
    Key(200, kBottom, 198, 76, kDeleteNormal, kDeletePressed, kDeleteDisabled, kOpaque, kShown,
        true),
    Key(400, kBottom, 199, 76, kOptionNormal, kOptionPressed, kOptionNormal, kOpaque, kShown),
    FmKey(),
    HomeKey(),
    SideKey(148, kNaviNormal, kNaviPressed),
    SideKey(214, kDmbNormal, kDmbPressed),
    SideKey(280, kMusicNormal, kMusicPressed),
    SideKey(345, kVideoNormal, kVideoPressed),
    Key(739, 0, 47, 42, kCloseNormal, kClosePressed, kCloseNormal, kOpaque, kShown),
    Key(202, kBottom, 197, 76, kResetNormal, kResetPressed, -1, kOpaque, kHidden),
    Key(401, kBottom, 197, 76, kOptionCloseNormal, kOptionClosePressed, -1, kOpaque, kHidden),
    OptionKey(323, 198, kValueBackNormal, kValueBackPressed),
    OptionKey(650, 198, kValueForwardNormal, kValueForwardPressed),
    OptionKey(323, 246, kValueBackNormal, kValueBackPressed),
    OptionKey(650, 246, kValueForwardNormal, kValueForwardPressed),
    OptionKey(323, 294, kValueBackNormal, kValueBackPressed),
    OptionKey(650, 294, kValueForwardNormal, kValueForwardPressed),
    Key(252, 297, 135, 46, kYesNormal, kYesPressed, -1, kOpaque, kHidden),
    Key(420, 297, 135, 46, kNoNormal, kNoPressed, -1, kOpaque, kHidden),
    Key(84, 170, 59, 109, kPreviousPageNormal, kPreviousPagePressed, kPreviousPageNormal, kOpaque,
        kHidden),
    Key(718, 170, 59, 109, kNextPageNormal, kNextPagePressed, kNextPageNormal, kOpaque, kHidden),
    Key(739, 0, 47, 42, kCloseNormal, kClosePressed, -1, kOpaque, kHidden),
};

const PhotoTextLayout kPhotoTexts[kPhotoTextCount] = {
    {555, 11, 188, 21, 0xFFFFFF, 400, 26, kTransparent, kShown},
    {kStatusVolumeX, kStatusVolumeY, kStatusVolumeWidth, kStatusVolumeHeight, 0xFFFFFF, 400, 26,
     kTransparent, kShown},
    {731, 365, 44, 19, 0x000000, 700, 22, kTransparent, kHidden},
    {0, 430, 800, 50, 0xFFFFFF, 700, 28, kOpaque, kHidden},
};

const PhotoItemLayout kPhotoItems[kPhotoItemCount] = {
    {{347, 11, 40, 25, kAnnunciator, 7, kOpaque}, kHidden},
    {{397, 11, 26, 25, kSdIcon, 2, kTransparent}, kShown},
    {{432, 11, 26, 25, kUsbIcon, 2, kTransparent}, kShown},
    {{467, 11, 31, 25, kFmIcon, 2, kTransparent}, kShown},
    {{502, 11, 32, 25, kMuteIcon, 2, kTransparent}, kShown},
    {{473, 208, 151, 26, kSlideTimeValues, 3, kOpaque}, kHidden},
    {{473, 257, 106, 20, kRotationValues, 4, kOpaque}, kHidden},
    {{473, 306, 79, 20, kFileNameValues, 2, kOpaque}, kHidden},
};

// DrawText formats: 1 DT_CENTER, 4 DT_VCENTER (left).
const PhotoListLayout kFolderListLayout = {
    {192, 129, 415, 255},
    kFolderListBackground,
    5,
    1,
    0,
    0,
    false,
    {207, 136, 546, 182},
    {247, 136, 546, 182},
    0x0E0E0E,
    0x0E0E0E,
    700,
    24,
    4,
    false,
    {217, 153, 236, 165},
    {{561, 129, 606, 384},
     {560, 119, 607, 379},
     {570, 129, 597, 184},
     {570, 129, 597, 369},
     kScrollTrack,
     kScrollThumb},
};

// The grid's scroll bar lies off the screen.
const PhotoListLayout kThumbnailLayout = {
    {155, 78, 557, 308},
    kGridBackground,
    kThumbnailsPerPage,
    4,
    13,
    45,
    true,
    {156, 79, 285, 188},
    {157, 195, 284, 230},
    0x0E0E0E,
    0xB89A00,
    400,
    20,
    1,
    true,
    {217, 153, 236, 165},
    {{900, 150, 930, 364},
     {890, 129, 928, 363},
     {900, 139, 924, 163},
     {900, 139, 918, 353},
     kNoImage,
     0},
};

} // namespace photo
