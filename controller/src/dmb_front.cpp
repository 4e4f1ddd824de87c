#include "dmb_front.h"

#include "debug_log.h"

namespace controller {

DmbFrontResult BringDmbToFront(DmbFrontWindows& windows, int maxRounds) {
    for (int round = 0; round < maxRounds; ++round) {
        HWND dmb = windows.CachedDmbWindow();
        if (dmb == nullptr || !windows.IsWindowAlive(dmb))
            return DmbFrontResult::kGone;
        windows.BringToFront(dmb);
        windows.Show(dmb);
        windows.SetForeground(dmb);
        if (windows.IsForeground(dmb))
            return DmbFrontResult::kInFront;
    }
    DebugLog("\n\nCONTROLLER___DMB window not in front after %d attempts\n", maxRounds);
    return DmbFrontResult::kGaveUp;
}

} // namespace controller
