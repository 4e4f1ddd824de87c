// The two CER maps at every boundary.
#include "dmb/signal_level.h"

#include <gtest/gtest.h>

namespace {

TEST(SignalLevel, DmbLevelFromCer) {
    const struct {
        uint32_t cer;
        int32_t level;
    } cases[] = {{0, 4},     {4000, 4},  {6000, 4},   {6001, 3},   {8000, 3},
                 {8001, 2},  {10000, 2}, {10001, 1},  {12000, 1},  {12001, 0},
                 {14500, 0}, {15000, 0}, {15001, 99}, {65535, 99}, {0xFFFFFFFF, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(dmb::DmbLevelFromCer(c.cer), c.level) << "CER " << c.cer;
}

TEST(SignalLevel, AntennaLevelFromCer) {
    const struct {
        uint32_t cer;
        int32_t level;
    } cases[] = {{0, 5},     {4000, 5},  {4001, 4},  {6000, 4},   {6001, 3},
                 {8000, 3},  {8001, 2},  {10000, 2}, {10001, 1},  {12000, 1},
                 {12001, 0}, {14500, 0}, {15000, 0}, {15001, 99}, {0xFFFFFFFF, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(dmb::AntennaLevelFromCer(c.cer), c.level) << "CER " << c.cer;
}

TEST(SignalLevel, AnUnreadableStatusIsNoSignal) {
    EXPECT_EQ(dmb::DmbLevelFromCer(dmb::kNoSignalErrorCount), dmb::kLevelNoSignal);
    EXPECT_EQ(dmb::AntennaLevelFromCer(dmb::kNoSignalErrorCount), dmb::kLevelNoSignal);
}

} // namespace
