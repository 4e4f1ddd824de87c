// The volume values the players take and the signal level from the BER.
#include "dmb/tuner_levels.h"

#include <gtest/gtest.h>

namespace {

TEST(TunerLevels, VolumeValuesHoldTheLevelsPercentInBothHalves) {
    const struct {
        int32_t level;
        uint32_t half;
    } cases[] = {{0, 0},      {1, 47185},  {2, 49151},  {3, 50461},  {4, 52428},
                 {5, 53738},  {6, 55704},  {7, 57015},  {8, 58981},  {9, 60292},
                 {10, 62258}, {11, 65535}, {-1, 65535}, {100, 65535}};
    for (const auto& c : cases)
        EXPECT_EQ(dmb::PlayerVolumeValue(c.level), c.half << 16 | c.half) << "level " << c.level;
    EXPECT_EQ(dmb::kFullVolumeValue, dmb::PlayerVolumeValue(11));
}

TEST(TunerLevels, SignalLevelFromBerAtEveryStep) {
    const struct {
        uint32_t ber;
        int32_t level;
    } cases[] = {{0, 6},     {2999, 6},  {3000, 5},  {4999, 5},  {5000, 4},
                 {6999, 4},  {7000, 3},  {8999, 3},  {9000, 2},  {10999, 2},
                 {11000, 1}, {12999, 1}, {13000, 0}, {65535, 0}, {0xFFFFFFFF, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(dmb::SignalLevelFromBer(c.ber), c.level) << "BER " << c.ber;
}

} // namespace
