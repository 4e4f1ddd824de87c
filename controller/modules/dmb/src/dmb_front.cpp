#include "dmb/dmb_front.h"

#include "services/debug_log.h"

namespace controller {

DmbFrontResult BringDmbToFront(Windows& windows, int maxRounds) {
    for (int round = 0; round < maxRounds; ++round) {
        if (!windows.Lookup(PeerWindow::kDmb))
            return DmbFrontResult::kGone;
        windows.BringToFront(PeerWindow::kDmb);
        windows.Show(PeerWindow::kDmb);
        windows.SetForeground(PeerWindow::kDmb);
        if (windows.IsForeground(PeerWindow::kDmb))
            return DmbFrontResult::kInFront;
    }
    DebugLog("\n\nCONTROLLER___DMB window not in front after %d attempts\n", maxRounds);
    return DmbFrontResult::kGaveUp;
}

} // namespace controller
