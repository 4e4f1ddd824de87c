#include "position_poll.h"

namespace avplay {

UINT PositionPollDelayMs(int positionMs) {
    constexpr int kSecondMs = 1000;
    if (positionMs < 0)
        return kSecondMs;
    return static_cast<UINT>(kSecondMs - positionMs % kSecondMs + kPositionPollPhaseMs);
}

} // namespace avplay
