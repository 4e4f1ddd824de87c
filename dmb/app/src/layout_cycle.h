// The layout cycle of a tap on the DMB picture: normal, full screen, and
// with the navigation program running the two split views beside its map.
#pragma once

#include <cstdint>

namespace dmb {

// What a step of the cycle does besides switching to the next layout.
struct LayoutCycleStep {
    int32_t next;
    bool showNavigation;     // ShowWindow SW_SHOW on the navigation window
    bool fillNavigationHalf; // the window's left 400 pixels in the split fill
    uint32_t navigationCommand; // NAV_DMB_OVER or NAV_DMB_AWAY to the navigation, 0 none
    bool tripControl;        // TRIP_WINDOW_CONTROL (10, 1) to the trip window
};

// From the current layout (the settings copy's layout field): 0 goes to
// 1 (showing the navigation when it runs); 1 goes to 2 over the
// navigation, or back to 0 without it; 2 goes to 3; 3 goes to 1. A value
// outside 0 to 3 goes to 1 as from 0.
LayoutCycleStep NextLayout(int32_t current, bool navigationRuns);

} // namespace dmb
