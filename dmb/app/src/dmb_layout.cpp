#include "dmb_layout.h"

#include "player/status_row.h"

using namespace dmb_image;

namespace dmb {

const wchar_t kDmbFace[] = L"Vexa";

namespace {

using S = DmbShownIn;

constexpr CUL2DStateImages One(int normal, int pressed, int selected) {
    return {normal, pressed, selected};
}
constexpr CUL2DStateImages kNone = {};

// A button whose touch rectangle is its drawing.
constexpr DmbButtonLayout Key(int x, int y, int w, int h, CUL2DStateImages state, int disabled,
                              S shown, bool transparent = false) {
    return {{x, y, w, h, x, y, 1, {state, kNone}, disabled, transparent}, shown};
}
constexpr DmbButtonLayout Key2(int x, int y, int w, int h, CUL2DStateImages first,
                               CUL2DStateImages second, int disabled, S shown) {
    return {{x, y, w, h, x, y, 2, {first, second}, disabled, false}, shown};
}
constexpr DmbButtonLayout Touched(DmbButtonLayout key, int touchX) {
    key.touchX = touchX;
    return key;
}

constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = 0x0000FF;
constexpr UINT kCentred = 5;           // DT_CENTER | DT_VCENTER
constexpr UINT kCentredWordBreak = 17; // DT_CENTER | DT_WORDBREAK
constexpr int kPanelX = 94, kPanelY = 79, kPanelW = 369, kPanelH = 290;

} // namespace

const DmbButtonLayout kDmbButtons[kDmbButtonCount] = {
    Key2(0, 404, 199, 76, One(kTdmbNormal, kTdmbPressed, kTdmbNormal),
         One(kDabNormal, kDabPressed, kDabNormal), kTdmbNormal, S::kNormal),
    Key(201, 404, 198, 76, One(kScanNormal, kScanPressed, kScanNormal), kScanNormal, S::kNormal),
    // One state of its own; while muted its state is set to 1 all the same.
    {{401,
      404,
      198,
      76,
      401,
      404,
      1,
      {One(kMuteNormal, kMutePressed, kMuteNormal), One(kMuteOn, kMutePressed, kMuteOn)},
      kMuteOn,
      false},
     S::kNormal},
    Key2(601, 404, 198, 76, One(kFmOffNormal, kFmOffPressed, kFmOffNormal),
         One(kFmOn, kFmOn, kFmOn), kFmOffNormal, S::kNormal),
    Touched(Key(13, 82, 52, 52, One(kHomeNormal, kHomePressed, kHomeNormal), kHomeNormal,
                S::kNormal, true),
            12),
    Key(13, 148, 52, 52, One(kNaviNormal, kNaviPressed, kNaviNormal), kNaviNormal, S::kNormal,
        true),
    Key(13, 214, 52, 52, One(kMusicNormal, kMusicPressed, kMusicNormal), kMusicNormal, S::kNormal,
        true),
    Key(13, 280, 52, 52, One(kVideoNormal, kVideoPressed, kVideoNormal), kVideoNormal, S::kNormal,
        true),
    Key(13, 345, 52, 52, One(kSettingsNormal, kSettingsPressed, kSettingsNormal), kSettingsNormal,
        S::kNormal, true),
    Key(734, 77, 44, 93, One(kVolumeUpNormal, kVolumeUpPressed, kVolumeUpNormal), kVolumeUpNormal,
        S::kNormal),
    Key(734, 281, 44, 93, One(kVolumeDownNormal, kVolumeDownPressed, kVolumeDownNormal),
        kVolumeDownNormal, S::kNormal),
    Key(739, 0, 47, 42, One(kCloseNormal, kClosePressed, kCloseNormal), kCloseNormal, S::kNormal),
    Key(0, 0, 104, 50, One(kBackNormal, kBackPressed, kBackNormal), kImageNotSet, S::kSplit),
    Key(299, 0, 104, 50, One(kSplitCloseNormal, kSplitClosePressed, kSplitCloseNormal),
        kSplitCloseNormal, S::kSplit),
    Touched(Key(9, 58, 52, 43, One(kPreviousNormal, kPreviousPressed, kPreviousNormal),
                kImageNotSet, S::kSplit),
            8),
    Key(338, 58, 52, 43, One(kNextNormal, kNextPressed, kNextNormal), kImageNotSet, S::kSplit),
    Touched(Key2(12, 401, 76, 80, One(kSplitMuteOff, kSplitMuteOff, kSplitMuteOff),
                 One(kSplitMuteOn, kSplitMuteOn, kSplitMuteOn), kSplitMuteOn, S::kSplit),
            13),
    Touched(Key(102, 401, 58, 80,
                One(kSplitVolumeDownNormal, kSplitVolumeDownPressed, kSplitVolumeDownNormal),
                kSplitVolumeDownNormal, S::kSplit),
            101),
    Touched(Key(240, 401, 58, 80,
                One(kSplitVolumeUpNormal, kSplitVolumeUpPressed, kSplitVolumeUpNormal),
                kSplitVolumeUpNormal, S::kSplit),
            239),
    Key2(312, 401, 76, 80, One(kSplitTdmbNormal, kSplitTdmbPressed, kSplitTdmbNormal),
         One(kSplitDabNormal, kSplitDabPressed, kSplitDabNormal), kImageNotSet, S::kSplit),
    Key(350, 0, 100, 100, kNone, kImageNotSet, S::kAlways),
};

const DmbTextLayout kDmbTexts[kDmbTextCount] = {
    {555, 11, 188, 21, kWhite, 400, 26, kCentred, false, L"", true, S::kNormal},
    {735, 222, 40, 28, kBlack, 400, 28, kCentred, false, L"", true, S::kNormal},
    {71, 62, 261, 40, kBlack, 700, 24, kCentred, false, L" ", false, S::kSplit},
    {184, 430, 34, 30, kWhite, 700, 26, kCentred, false, L"0", false, S::kSplit},
    {kPanelX, kPanelY, kPanelW, kPanelH, kRed, 700, 28, kCentred, false, L"채널 변경 중입니다.",
     false, S::kKept},
    {kPanelX, kPanelY, kPanelW, kPanelH, kRed, 700, 28, kCentred, false, L"방송 채널이 없습니다.",
     false, S::kKept},
    {kPanelX, kPanelY, kPanelW, kPanelH, kRed, 700, 28, kCentred, false, L"신호가 약합니다.", false,
     S::kKept},
    {kPanelX, kPanelY, kPanelW, kPanelH, kRed, 700, 28, kCentred, true, L"채널 탐색중 입니다.",
     false, S::kKept},
    {94, 275, 366, 84, kWhite, 400, 28, kCentredWordBreak, true, L"", false, S::kKept},
    {kStatusVolumeX, kStatusVolumeY, kStatusVolumeWidth, kStatusVolumeHeight, kWhite, 400, 26,
     kCentred, false, L"", true, S::kKept},
    {160, 0, 366, 84, kWhite, 400, 28, kCentredWordBreak, false, L"", false, S::kKept},
};

const DmbItemLayout kDmbItems[kDmbItemCount] = {
    {{347, 11, 40, 25, kAnnunciator, 7, false}, S::kNormal},
    {{397, 11, 26, 25, kSdIcon, 2, true}, S::kNormal},
    {{432, 11, 26, 25, kUsbIcon, 2, true}, S::kNormal},
    {{467, 11, 31, 25, kFmIcon, 2, true}, S::kNormal},
    {{502, 11, 32, 25, kMuteIcon, 2, true}, S::kNormal},
    {{0, 0, 0, 0, kImageNotSet, 0, false}, S::kNever},
    {{140, 0, 369, 290, kModeMark, 2, true}, S::kSplit},
};

const DmbLayoutGeometry kDmbLayouts[kDmbLayoutCount] = {
    {0,
     false,
     false,
     kBackground,
     {94, 79, 369, 290},
     30,
     {94, 79, 463, 369},
     {94, 79, 369, 290},
     true,
     false},
    {0,
     true,
     false,
     kSplitBackground,
     {0, 0, 800, 480},
     40,
     {0, 0, 800, 480},
     {0, 0, 800, 480},
     false,
     false},
    {400,
     false,
     true,
     kSplitBackground,
     {4, 107, 392, 300},
     30,
     {4, 107, 396, 394},
     {404, 107, 392, 300},
     false,
     true},
    {200,
     true,
     true,
     kSplitBackground,
     {0, 0, 600, 480},
     40,
     {0, 0, 600, 480},
     {200, 0, 600, 480},
     false,
     false},
};

const DmbListGeometry kDmbList = {
    {510, 94, 206, 262},
    {510, 83, 689, 129},
    {524, 96, 679, 120},
    {510, 101, 520, 113},
    {689, 94, 716, 356},
    {689, 94, 716, 149},
    0x0E0E0E,
    0xB89A00,
    24,
    700,
    4, // DT_VCENTER
};

const DmbLayoutGeometry& LayoutGeometry(int32_t layout) {
    if (layout < 0 || layout >= static_cast<int32_t>(kDmbLayoutCount))
        layout = kLayoutNormal;
    return kDmbLayouts[layout];
}

bool ShownInLayout(DmbShownIn where, int32_t layout) {
    const DmbLayoutGeometry& geometry = LayoutGeometry(layout);
    switch (where) {
    case DmbShownIn::kNormal:
        return geometry.normalShown;
    case DmbShownIn::kSplit:
        return geometry.splitShown;
    case DmbShownIn::kAlways:
        return true;
    case DmbShownIn::kNever:
    case DmbShownIn::kKept:
        break;
    }
    return false;
}

} // namespace dmb
