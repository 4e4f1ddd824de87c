// The navigation's voice volume follows the system volume by a fixed table.
#include <windows.h>

#include "common/fixed_messages.h"

#include <gtest/gtest.h>

namespace {

TEST(FixedMessages, NavigationVolumeLevelForEverySystemVolume) {
    const int expected[11] = {0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5};
    for (int volume = 0; volume <= 10; ++volume)
        EXPECT_EQ(ipc::navigation_command::NavVolumeLevel(volume), expected[volume])
            << "system volume " << volume;
}

} // namespace
