#include "music_layout.h"

#include "player/status_row.h"

namespace music {

using namespace music_image;

namespace {

constexpr MusicButtonLayout Key(int x, int y, int w, int h, int normal, int pressed,
                                int disabled = -1, bool transparent = false) {
    MusicButtonLayout key = {};
    key.x = x;
    key.y = y;
    key.width = w;
    key.height = h;
    key.touchX = x;
    key.touchY = y;
    key.stateCount = 1;
    key.images[0].Set(normal, pressed, normal);
    key.disabledImage = disabled;
    key.transparent = transparent;
    return key;
}

constexpr MusicButtonLayout SideKey(int y, int normal, int pressed) {
    return Key(13, y, 52, 52, normal, pressed, normal, true);
}

constexpr int kBottom = 404;

} // namespace

const MusicButtonLayout kMusicButtons[kMusicButtonCount] = {
    SideKey(82, kHomeNormal, kHomePressed),
    SideKey(148, kNaviNormal, kNaviPressed),
    SideKey(214, kDmbNormal, kDmbPressed),
    SideKey(280, kVideoNormal, kVideoPressed),
    SideKey(345, kSettingsNormal, kSettingsPressed),
    Key(0, kBottom, 83, 76, kPreviousNormal, kPreviousPressed),
    {85,
     kBottom,
     84,
     76,
     85,
     kBottom,
     2,
     {{kPlayNormal, kPlayPressed, kPlayNormal}, {kPauseNormal, kPausePressed, kPauseNormal}},
     kNoImage,
     false},
    Key(171, kBottom, 84, 76, kStopNormal, kStopPressed),
    Key(257, kBottom, 84, 76, kNextNormal, kNextPressed),
    {343,
     kBottom,
     84,
     76,
     343,
     kBottom,
     3,
     {{kRepeatOffNormal, kRepeatOffPressed, kRepeatOffNormal},
      {kRepeatFolderNormal, kRepeatFolderPressed, kRepeatFolderNormal},
      {kRepeatSongNormal, kRepeatSongPressed, kRepeatSongNormal}},
     kNoImage,
     false},
    {429,
     kBottom,
     84,
     76,
     429,
     kBottom,
     2,
     {{kShuffleOffNormal, kShuffleOffPressed, kShuffleOffNormal},
      {kShuffleOnNormal, kShuffleOnPressed, kShuffleOnNormal}},
     kNoImage,
     false},
    {515,
     kBottom,
     84,
     76,
     515,
     kBottom,
     5,
     {{kEq0Normal, kEq0Pressed, kEq0Normal},
      {kEq1Normal, kEq1Pressed, kEq1Normal},
      {kEq2Normal, kEq2Pressed, kEq2Normal},
      {kEq3Normal, kEq3Pressed, kEq3Normal},
      {kEq4Normal, kEq4Pressed, kEq4Normal}},
     kNoImage,
     false},
    {601,
     kBottom,
     198,
     76,
     601,
     kBottom,
     2,
     {{kFmOffNormal, kFmOffPressed, kFmOffNormal}, {kFmOn, kFmOn, kFmOn}},
     kNoImage,
     false},
    Key(740, 0, 47, 42, kCloseNormal, kClosePressed, kCloseNormal),
    Key(734, 77, 44, 93, kVolumeUpNormal, kVolumeUpPressed, kVolumeUpNormal),
    Key(734, 281, 44, 93, kVolumeDownNormal, kVolumeDownPressed, kVolumeDownNormal),
    Key(330, 67, 43, 34, kParentNormal, kParentPressed),
};

// DrawText formats: 4 DT_VCENTER (left), 5 DT_CENTER | DT_VCENTER.
const MusicTextLayout kMusicTexts[kMusicTextCount] = {
    {99, 72, 196, 24, 0x000000, 28, 4, true},
    {99, 98, 196, 24, 0x737577, 28, 4, true},
    {kVolumeTextX, 224, 40, 28, 0x000000, 32, 5, false},
    {555, 11, 188, 21, 0xFFFFFF, 26, 5, false},
    {kStatusVolumeX, kStatusVolumeY, kStatusVolumeWidth, kStatusVolumeHeight, 0xFFFFFF, 26, 5,
     false},
};

const MusicItemLayout kMusicItems[kMusicItemCount] = {
    {{347, 11, 40, 25, kAnnunciator, 7, false}, false},
    {{397, 11, 28, 20, kSdIcon, 2, true}, true},
    {{432, 11, 28, 20, kUsbIcon, 2, true}, true},
    {{467, 11, 31, 25, kFmIcon, 2, true}, true},
    {{502, 11, 44, 20, kMuteIcon, 2, true}, true},
    {{240, 152, 319, 135, kLoading, 1, false}, false},
};

} // namespace music
