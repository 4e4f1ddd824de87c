// The position timer follows the engine's seconds.
#include "position_poll.h"

#include <gtest/gtest.h>

using namespace avplay;

namespace {

TEST(PositionPoll, NextTickLandsJustPastTheEnginesNextSecond) {
    const struct {
        int positionMs;
        UINT delayMs;
    } cases[] = {
        {0, 1200},    // just started
        {3000, 1200}, // on a second
        {3199, 1001}, // on time
        {3900, 300},  // late: the next second is near
        {3050, 1150}, // early
        {-500, 1000}, // not reported; looks again in a second
        {2147483000, 1200},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PositionPollDelayMs(c.positionMs), c.delayMs) << c.positionMs;
        if (c.positionMs >= 0) {
            // The tick reads the next second, 200 ms into it.
            EXPECT_EQ((c.positionMs + static_cast<int64_t>(c.delayMs)) % 1000, 200) << c.positionMs;
            EXPECT_EQ((c.positionMs + static_cast<int64_t>(c.delayMs)) / 1000,
                      c.positionMs / 1000 + 1)
                << c.positionMs;
        }
    }
}

} // namespace
