// Where the keys of the stand-ins' screens are, for the programs that draw
// them and the tests that tap them.
#pragma once

#include <windows.h>

namespace standin::layout {

constexpr POINT Centre(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

namespace navigation {
// Along the bottom, clear of the quick bar at the top left.
constexpr RECT kMenuKey = {24, 404, 184, 460};
constexpr RECT kExitKey = {616, 404, 776, 460};
} // namespace navigation

namespace settings {
constexpr RECT kBackKey = {676, 8, 784, 46};
// Four rows of settings below the title band.
constexpr int kRowTop[] = {80, 160, 240, 320};
constexpr int kRowHeight = 56;

constexpr RECT RowArea(int row, int left, int width) {
    return {left, kRowTop[row], left + width, kRowTop[row] + kRowHeight};
}

constexpr RECT kVolumeDownKey = RowArea(0, 430, 70);
constexpr RECT kVolumeValue = RowArea(0, 500, 110);
constexpr RECT kVolumeUpKey = RowArea(0, 610, 70);
constexpr RECT kBrightDownKey = RowArea(1, 430, 70);
constexpr RECT kBrightValue = RowArea(1, 500, 110);
constexpr RECT kBrightUpKey = RowArea(1, 610, 70);
constexpr RECT kWarnOffKey = RowArea(2, 430, 120);
constexpr RECT kWarnOnKey = RowArea(2, 560, 120);
// The start screens in the order of their values (main menu 0 to music 3).
constexpr RECT kStartKeys[] = {RowArea(3, 250, 128), RowArea(3, 384, 128), RowArea(3, 518, 128),
                               RowArea(3, 652, 128)};
// The line that tells what was sent and what the controller answered.
constexpr int kStatusTop = 408;
} // namespace settings

} // namespace standin::layout
