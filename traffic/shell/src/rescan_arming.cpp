#include "traffic/rescan_arming.h"

#include "dmb/signal_level.h"

namespace traffic {

bool RescanArming::IsBad(int32_t level) {
    return level == 0 || level == dmb::kLevelNoSignal;
}

RescanArming::Action RescanArming::OnLevel(int32_t level) {
    if (!IsBad(level)) {
        m_armed = false;
        return Action::kDisarm;
    }
    if (m_armed)
        return Action::kNone;
    m_armed = true;
    return Action::kArm;
}

} // namespace traffic
