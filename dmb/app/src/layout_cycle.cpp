#include "layout_cycle.h"

#include "dmb_layout.h"

#include "common/fixed_messages.h"

namespace dmb {

namespace nav = ipc::navigation_command;

LayoutCycleStep NextLayout(int32_t current, bool navigationRuns) {
    switch (current) {
    case kLayoutFull:
        if (navigationRuns)
            return {kLayoutSplit, false, true, nav::NAV_DMB_OVER, true};
        return {kLayoutNormal, false, false, 0, false};
    case kLayoutSplit:
        return {kLayoutSplit2, false, false, nav::NAV_DMB_AWAY, true};
    case kLayoutSplit2:
        return {kLayoutFull, false, false, 0, false};
    default:
        return {kLayoutFull, navigationRuns, false, 0, false};
    }
}

} // namespace dmb
