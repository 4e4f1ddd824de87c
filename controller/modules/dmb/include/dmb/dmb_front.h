// Bringing the DMB window to the front until it is the foreground window.
// The attempts are bounded: a window that cannot become the foreground
// (another program holds the foreground lock) must not keep the UI
// thread, and with it the whole controller, in the loop.
#pragma once

#include "services/windows.h"

namespace controller {

// Each attempt takes at least the 300 ms pause of BringToFront; ten of
// them give a DMB program more than its start-up time to take the front.
constexpr int kDmbFrontMaxRounds = 10;

enum class DmbFrontResult {
    kGone,    // no DMB window (any more): nothing further happens
    kInFront, // the DMB window is the foreground window
    kGaveUp,  // still not in front after the last attempt
};

// Each round looks the DMB window up again: a cached handle of a window
// that went away and no window at all come to the same.
DmbFrontResult BringDmbToFront(Windows& windows, int maxRounds = kDmbFrontMaxRounds);

} // namespace controller
