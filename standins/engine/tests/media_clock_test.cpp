// The clock of a source: runs at its speed from where it started, stops
// at the end.
#include "media_clock.h"

#include <gtest/gtest.h>

using namespace ciplsim;
using std::chrono::milliseconds;

namespace {

TEST(MediaClock, RunsAtItsSpeedAndStopsAtTheEnd) {
    const MediaClock::Clock::time_point t0 = MediaClock::Clock::now();
    MediaClock clock(10000);
    EXPECT_EQ(clock.PositionMs(t0 + milliseconds(500)), 0) << "not started";
    clock.Start(2.0, t0);
    EXPECT_EQ(clock.PositionMs(t0 + milliseconds(1000)), 2000);
    EXPECT_EQ(clock.PositionMs(t0 + milliseconds(9000)), 10000) << "never past the end";
    clock.Stop(t0 + milliseconds(1000));
    EXPECT_EQ(clock.PositionMs(t0 + milliseconds(5000)), 2000) << "stopped where it was";
    clock.Seek(12000, t0 + milliseconds(5000));
    EXPECT_EQ(clock.PositionMs(t0 + milliseconds(5000)), 10000);
    clock.Seek(-5, t0 + milliseconds(5000));
    EXPECT_EQ(clock.PositionMs(t0 + milliseconds(5000)), 0);
}

TEST(MediaClock, TimeUntilAPositionAtItsSpeed) {
    const MediaClock::Clock::time_point t0 = MediaClock::Clock::now();
    MediaClock clock(60000);
    EXPECT_EQ(clock.TimeUntil(1000, t0), MediaClock::Clock::duration::zero()) << "not running";
    clock.Start(4.0, t0);
    EXPECT_EQ(std::chrono::duration_cast<milliseconds>(clock.TimeUntil(4000, t0)).count(), 1000);
    EXPECT_EQ(clock.TimeUntil(0, t0 + milliseconds(10)), MediaClock::Clock::duration::zero());
}

} // namespace
