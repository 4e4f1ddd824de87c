// The quick bar's cells and decisions: which cells a press shows pressed,
// which request a release posts, when the bar shows and when a timer
// closes it.
#include "swiftbar_cells.h"

#include "common/message_codes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace g2c = ipc::gui_to_controller;

// The names of the cells whose area holds the point, joined by '+'.
std::string CellsAt(bool (*holds)(const SwiftbarCell&, int, int), int x, int y) {
    std::string names;
    for (const SwiftbarCell& cell : kSwiftbarCells) {
        if (holds(cell, x, y))
            names += std::string(names.empty() ? "" : "+") + cell.name;
    }
    return names;
}

TEST(SwiftbarCells, PressesOnACellsLeftEdgeShowTwoCellsAndReleasesOnlyOne) {
    const struct {
        int x, y;
        const char* pressed;
        const char* released;
    } cases[] = {
        {0, 0, "home", "home"},
        {59, 50, "home", "home"},
        {60, 25, "home+DMB", "DMB"},
        {119, 25, "DMB", "DMB"},
        {120, 25, "DMB+music", "music"},
        {180, 25, "music+video", "video"},
        {239, 50, "video", "video"},
        {240, 25, "video", ""},
        {241, 25, "", ""},
        {30, 51, "", ""},
        {30, -1, "", ""},
        {-1, 25, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(CellsAt(PressAreaHolds, c.x, c.y), c.pressed);
        EXPECT_EQ(CellsAt(ReleaseAreaHolds, c.x, c.y), c.released);
    }
}

TEST(SwiftbarCells, EveryReleaseInsideTheBarPostsExactlyOneRequest) {
    for (int y = 0; y < kSwiftbarHeight; ++y) {
        for (int x = 0; x < kSwiftbarWidth; ++x) {
            int hits = 0;
            for (const SwiftbarCell& cell : kSwiftbarCells)
                hits += ReleaseAreaHolds(cell, x, y);
            ASSERT_EQ(hits, 1) << "at " << x << "," << y;
        }
    }
}

TEST(SwiftbarCells, EachCellAsksForItsScreenAndDrawsItsImages) {
    const struct {
        uint32_t request;
        int x, normal, pressed;
    } expected[kSwiftbarCellCount] = {
        {g2c::QUICK_MENU_TO_MAINSCREEN, 0, 0, 1},
        {g2c::QUICK_MENU_TO_DMB, 60, 4, 5},
        {g2c::QUICK_MENU_TO_MUSIC, 120, 6, 7},
        {g2c::QUICK_MENU_TO_MOVIE, 180, 2, 3},
    };
    for (size_t i = 0; i < kSwiftbarCellCount; ++i) {
        SCOPED_TRACE(kSwiftbarCells[i].name);
        EXPECT_EQ(kSwiftbarCells[i].request, expected[i].request);
        EXPECT_EQ(kSwiftbarCells[i].x, expected[i].x);
        EXPECT_EQ(kSwiftbarCells[i].normalImage, expected[i].normal);
        EXPECT_EQ(kSwiftbarCells[i].pressedImage, expected[i].pressed);
    }
}

TEST(SwiftbarCells, ShowsOnlyOverTheNavigationInFront) {
    const HWND navigation = reinterpret_cast<HWND>(0x1234);
    const HWND other = reinterpret_cast<HWND>(0x5678);
    EXPECT_TRUE(SwiftbarStartsShown(navigation, navigation));
    EXPECT_FALSE(SwiftbarStartsShown(navigation, other));
    EXPECT_FALSE(SwiftbarStartsShown(navigation, nullptr));
    EXPECT_FALSE(SwiftbarStartsShown(nullptr, other));
    EXPECT_FALSE(SwiftbarStartsShown(nullptr, nullptr)) << "no navigation, no foreground";
}

TEST(SwiftbarCells, TheLifeTimerAlwaysClosesTheForegroundTimerOnlyBehindAnotherWindow) {
    EXPECT_TRUE(SwiftbarTimerCloses(kSwiftbarCloseTimer, true));
    EXPECT_TRUE(SwiftbarTimerCloses(kSwiftbarCloseTimer, false));
    EXPECT_FALSE(SwiftbarTimerCloses(kSwiftbarForegroundTimer, true));
    EXPECT_TRUE(SwiftbarTimerCloses(kSwiftbarForegroundTimer, false));
    EXPECT_FALSE(SwiftbarTimerCloses(3, false));
    EXPECT_FALSE(SwiftbarTimerCloses(0, false));
}

} // namespace
