#include "movie_layout.h"

#include "player/status_row.h"

namespace movie {

namespace img = movie_image;

namespace {

constexpr MovieButtonLayout Key(int x, int y, int w, int h, int normal, int pressed,
                                bool shown = true) {
    return {{x, y, w, h, x, y, 1, {{normal, pressed, normal}}, shown ? normal : kNoImage, false},
            shown,
            false};
}

constexpr MovieButtonLayout SideKey(int x, int touchX, int y, int normal, int pressed) {
    return {{x, y, 52, 52, touchX, y, 1, {{normal, pressed, normal}}, normal, true}, true, true};
}

} // namespace

const MovieButtonLayout kMovieButtons[kMovieButtonCount] = {
    Key(0, 404, 99, 76, img::kRewindNormal, img::kRewindPressed),
    {{101,
      404,
      98,
      76,
      101,
      404,
      2,
      {{img::kPlayNormal, img::kPlayPressed, img::kPlayNormal},
       {img::kPauseNormal, img::kPausePressed, img::kPauseNormal}},
      img::kPauseNormal,
      false},
     true,
     false},
    Key(201, 404, 98, 76, img::kStopNormal, img::kStopPressed),
    Key(301, 404, 98, 76, img::kForwardNormal, img::kForwardPressed),
    Key(401, 404, 98, 76, img::kDeleteNormal, img::kDeletePressed),
    Key(501, 404, 98, 76, img::kOptionNormal, img::kOptionPressed),
    {{601,
      404,
      198,
      76,
      601,
      404,
      2,
      {{img::kFmNormal, img::kFmPressed, img::kFmNormal}, {img::kFmOn, img::kFmOn, img::kFmOn}},
      img::kFmNormal,
      false},
     true,
     false},
    SideKey(13, 12, 82, img::kHomeNormal, img::kHomePressed),
    SideKey(13, 13, 148, img::kNaviNormal, img::kNaviPressed),
    SideKey(13, 13, 214, img::kDmbNormal, img::kDmbPressed),
    SideKey(13, 13, 280, img::kMusicNormal, img::kMusicPressed),
    SideKey(13, 13, 345, img::kSettingsNormal, img::kSettingsPressed),
    Key(734, 77, 44, 93, img::kVolumeUpNormal, img::kVolumeUpPressed),
    Key(734, 281, 44, 93, img::kVolumeDownNormal, img::kVolumeDownPressed),
    {{739,
      0,
      47,
      42,
      739,
      0,
      1,
      {{img::kCloseNormal, img::kCloseSelected, img::kCloseNormal}, {}},
      img::kCloseNormal,
      false},
     true,
     true},
    Key(202, 404, 197, 76, img::kOptionResetNormal, img::kOptionResetPressed, false),
    Key(401, 404, 197, 76, img::kOptionCloseNormal, img::kOptionClosePressed, false),
    Key(323, 198, 52, 43, img::kOptionPreviousNormal, img::kOptionPreviousPressed, false),
    Key(650, 198, 52, 43, img::kOptionNextNormal, img::kOptionNextPressed, false),
    Key(323, 246, 52, 43, img::kOptionPreviousNormal, img::kOptionPreviousPressed, false),
    Key(650, 246, 52, 43, img::kOptionNextNormal, img::kOptionNextPressed, false),
    Key(323, 294, 52, 43, img::kOptionPreviousNormal, img::kOptionPreviousPressed, false),
    Key(650, 294, 52, 43, img::kOptionNextNormal, img::kOptionNextPressed, false),
    Key(252, 297, 135, 46, img::kYesNormal, img::kYesPressed, false),
    Key(420, 297, 135, 46, img::kNoNormal, img::kNoPressed, false),
    Key(496, 67, 43, 34, img::kParentNormal, img::kParentPressed),
};

const MovieTextLayout kMovieTexts[kMovieTextCount] = {
    {555, 11, 188, 21, 0xFFFFFF, 26, true, false},
    {kVolumeTextX, 224, 40, 28, 0x000000, 32, true, false},
    {100, 300, 357, 20, 0xFFFFFF, 24, true, true},
    {10, 400, 780, 28, 0xFFFFFF, 32, false, true},
    {kStatusVolumeX, kStatusVolumeY, kStatusVolumeWidth, kStatusVolumeHeight, 0xFFFFFF, 26, true,
     false},
};

const MovieItemLayout kMovieItems[kMovieItemCount] = {
    {{347, 11, 40, 25, img::kAnnunciator, 7, true}, 6, false},
    {{397, 11, 26, 25, img::kSdIcon, 2, true}, 0, true},
    {{432, 11, 26, 25, img::kUsbIcon, 2, true}, 0, true},
    {{467, 11, 31, 25, img::kFmIcon, 2, true}, 0, true},
    {{502, 11, 32, 25, img::kMuteIcon, 2, true}, 0, true},
    {{456, 208, 151, 26, img::kRepeatValues, 3, false}, 0, false},
    {{473, 257, 105, 27, img::kSubtitleValues, 2, false}, 1, false},
    {{473, 306, 79, 20, img::kResumeValues, 2, false}, 1, false},
    {{240, 152, 319, 135, img::kLoading, 1, false}, 0, false},
};

} // namespace movie
