#include "dmb/signal_level.h"

namespace dmb {

namespace {

struct Step {
    uint32_t above; // the level applies to a CER above this
    int32_t level;
};

template <size_t N> int32_t Level(const Step (&steps)[N], uint32_t cer, int32_t lowest) {
    for (const Step& step : steps) {
        if (cer > step.above)
            return step.level;
    }
    return lowest;
}

constexpr Step kCommonSteps[] = {
    {15000, kLevelNoSignal}, {12000, 0}, {10000, 1}, {8000, 2}, {6000, 3}};

} // namespace

int32_t DmbLevelFromCer(uint32_t cer) {
    return Level(kCommonSteps, cer, 4);
}

int32_t AntennaLevelFromCer(uint32_t cer) {
    if (cer > 4000)
        return Level(kCommonSteps, cer, 4);
    return 5;
}

} // namespace dmb
