#include "swiftbar_cells.h"

#include "common/message_codes.h"

#include "swiftbar_image_ids.h"

namespace g2c = ipc::gui_to_controller;
using namespace swiftbar_image;

const SwiftbarCell kSwiftbarCells[kSwiftbarCellCount] = {
    {"home", 0, kHomeNormal, kHomePressed, 0, 61, 0, 60, g2c::QUICK_MENU_TO_MAINSCREEN, L"\n\nHOME BUTTON UP\n\n"},
    {"DMB", 60, kDmbNormal, kDmbPressed, 60, 121, 60, 120, g2c::QUICK_MENU_TO_DMB, L"\n\nDMB BUTTON UP\n\n"},
    {"music", 120, kMusicNormal, kMusicPressed, 120, 181, 120, 180, g2c::QUICK_MENU_TO_MUSIC, L"\n\nMUSIC BUTTON UP\n\n"},
    {"video", 180, kVideoNormal, kVideoPressed, 180, 241, 180, 240, g2c::QUICK_MENU_TO_MOVIE, L"\n\nVIDEO BUTTON UP\n\n"},
};

namespace {

bool Holds(int from, int to, int x, int y) {
    return from <= x && x < to && 0 <= y && y < kSwiftbarHeight;
}

} // namespace

bool PressAreaHolds(const SwiftbarCell& cell, int x, int y) {
    return Holds(cell.pressFrom, cell.pressTo, x, y);
}

bool ReleaseAreaHolds(const SwiftbarCell& cell, int x, int y) {
    return Holds(cell.releaseFrom, cell.releaseTo, x, y);
}

bool SwiftbarStartsShown(HWND navigation, HWND foreground) {
    // Without a navigation window a missing foreground window must not
    // count as the navigation's.
    return navigation != nullptr && navigation == foreground;
}

bool SwiftbarTimerCloses(UINT_PTR timer, bool barInForeground) {
    switch (timer) {
    case kSwiftbarCloseTimer:
        return true;
    case kSwiftbarForegroundTimer:
        return !barInForeground;
    default:
        return false;
    }
}
