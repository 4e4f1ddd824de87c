#include "navi/navi_rules.h"

#include <gtest/gtest.h>

namespace controller {
namespace {

TEST(NaviRulesTest, VolumeLevelForStep) {
    const struct {
        int32_t step;
        int32_t level;
    } cases[] = {{1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}, {0, 0}, {6, 0}, {-1, 0}, {100, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(VolumeLevelForStep(c.step), c.level) << "step " << c.step;
}

TEST(NaviRulesTest, ScreenAfterResize) {
    EXPECT_EQ(ScreenAfterResize(0), 8);
    EXPECT_EQ(ScreenAfterResize(1), 8);
    EXPECT_EQ(ScreenAfterResize(2), 9);
    EXPECT_EQ(ScreenAfterResize(3), std::nullopt);
    EXPECT_EQ(ScreenAfterResize(-1), std::nullopt);
}

} // namespace
} // namespace controller
