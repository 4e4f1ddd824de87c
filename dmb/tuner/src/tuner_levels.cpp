#include "dmb/tuner_levels.h"

namespace dmb {

namespace {

constexpr uint32_t kPercentOfLevel[] = {0, 72, 75, 77, 80, 82, 85, 87, 90, 92, 95};

} // namespace

uint32_t PlayerVolumeValue(int32_t level) {
    const uint32_t percent = level >= 0 && level <= 10 ? kPercentOfLevel[level] : 100;
    // trunc(p x 655.35) without floating point: 655.35 = 65535 / 100.
    const uint32_t half = percent * 65535 / 100;
    return half << 16 | half;
}

int32_t SignalLevelFromBer(uint32_t ber) {
    constexpr uint32_t kSteps[] = {13000, 11000, 9000, 7000, 5000, 3000};
    int32_t level = 0;
    for (uint32_t step : kSteps) {
        if (ber >= step)
            return level;
        ++level;
    }
    return level;
}

} // namespace dmb
