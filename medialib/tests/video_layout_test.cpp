// The video grid of the other sessions.
#include "video_layout.h"

#include <gtest/gtest.h>

using namespace avplay;

namespace {

std::vector<std::vector<long>> Corners(const std::vector<RECT>& cells) {
    std::vector<std::vector<long>> out;
    for (const RECT& r : cells)
        out.push_back({r.left, r.top, r.right, r.bottom});
    return out;
}

TEST(VideoLayout, FourOthersTakeQuarters) {
    const RECT area = {0, 0, 800, 480};
    EXPECT_EQ(
        Corners(PipCells(area, 4)),
        (std::vector<std::vector<long>>{
            {10, 10, 390, 230}, {410, 10, 790, 230}, {10, 250, 390, 470}, {410, 250, 790, 470}}));
}

TEST(VideoLayout, FiveOthersTakeThreeColumnsAndTwoRows) {
    const RECT area = {0, 60, 800, 420};
    const std::vector<RECT> cells = PipCells(area, 5);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(Corners(cells)[0], (std::vector<long>{10, 70, 256, 230}));
    // The last column and the last row reach the area's edge.
    EXPECT_EQ(Corners(cells)[2], (std::vector<long>{542, 70, 790, 230}));
    EXPECT_EQ(Corners(cells)[4], (std::vector<long>{276, 250, 522, 410}));
}

TEST(VideoLayout, FewerOthersStillUseTheFourCellGrid) {
    const RECT area = {0, 0, 800, 480};
    EXPECT_EQ(Corners(PipCells(area, 1)), (std::vector<std::vector<long>>{{10, 10, 390, 230}}));
    EXPECT_TRUE(PipCells(area, 0).empty());
}

TEST(VideoLayout, SameSizeIgnoresPosition) {
    EXPECT_TRUE(SameSize({0, 60, 800, 420}, {0, 0, 800, 360}));
    EXPECT_FALSE(SameSize({0, 0, 800, 480}, {0, 60, 800, 420}));
}

} // namespace
