// Scrolling by pixels (scroll modes 1 and 2) over scripted sequences of
// touches and timer ticks, with a recording host: the steps, their
// acceleration and coasting, dragging, track jumps and clamping.
#include "list_test_support.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kScrollEnd = 3100;
const POINT kNextArrow = {500, 330};
const POINT kPrevArrow = {500, 70};

// 20 rows of 50 pixels: 1000 pixels in all, pages of 300, so the scroll
// position runs from 0 to 700.
class ListScroll : public ::testing::Test, protected CTouchedList {
  protected:
    void SetUp() override { list.m_uiMsgScrollEnd = kScrollEnd; }
    void Move(int x, int y) { CTouchedList::Move(POINT{x, y}); }
    // Runs the timer while the list keeps it running, at most `limit`
    // ticks; the scroll position after each.
    std::vector<int64_t> Tick(UINT_PTR timer, int limit) {
        std::vector<int64_t> positions;
        for (int i = 0; i < limit && host.IsRunning(timer); ++i) {
            list.OnTimer(timer);
            positions.push_back(list.GetScrollPosition());
        }
        return positions;
    }
};

TEST_F(ListScroll, LineStepsOneRowPitchUntilTheLastPageIsFull) {
    list.SetScrollMode(kListScrollLine);
    Down(kNextArrow);
    EXPECT_EQ(list.GetScrollPosition(), 50) << "the press makes the first step";
    EXPECT_EQ(list.GetTopIndex(), 1);
    EXPECT_TRUE(host.IsRunning(TID_LIST_NEXT));
    const std::vector<int64_t> positions = Tick(TID_LIST_NEXT, 100);
    EXPECT_EQ(positions, (std::vector<int64_t>{100, 150, 200, 250, 300, 350, 400, 450, 500, 550,
                                               600, 650, 700}));
    EXPECT_FALSE(host.IsRunning(TID_LIST_NEXT)) << "stopped at the end";
    EXPECT_EQ(list.GetTopIndex(), 14);
    EXPECT_EQ(list.GetPartialRowShift(), 0);
    EXPECT_FALSE(list.IsDragging());
    Up(kNextArrow);
    EXPECT_EQ(host.TakePosts().back(), "post 3100 0 0") << "the release ends the scroll";

    Down(kPrevArrow);
    EXPECT_EQ(list.GetScrollPosition(), 650);
    Up(kPrevArrow);
    EXPECT_FALSE(host.IsRunning(TID_LIST_PREV)) << "the release stops the steps";
    EXPECT_EQ(list.GetScrollPosition(), 650);
}

TEST_F(ListScroll, KineticStepsAccelerateWhileHeldAndCoastToAStop) {
    list.SetScrollMode(kListScrollKinetic);
    Down(kNextArrow);
    EXPECT_EQ(list.GetStepVelocity(), 14);
    std::vector<int> velocities;
    for (int i = 0; i < 3; ++i) {
        list.OnTimer(TID_LIST_NEXT);
        velocities.push_back(list.GetStepVelocity());
    }
    EXPECT_EQ(velocities, (std::vector<int>{18, 22, 26}));
    EXPECT_EQ(list.GetScrollPosition(), 14 + 18 + 22 + 26);

    // Sliding off the arrow onto the rows lets the scroll coast.
    Move(200, 330);
    EXPECT_TRUE(list.IsDecelerating());
    EXPECT_TRUE(host.IsRunning(TID_LIST_COAST_END));
    velocities.clear();
    for (int i = 0; i < 4; ++i) {
        list.OnTimer(TID_LIST_NEXT);
        velocities.push_back(list.GetStepVelocity());
    }
    // 26 loses 4 x 2, 18 loses 4, 14 loses 4 and is then 10 or less: 0.
    EXPECT_EQ(velocities, (std::vector<int>{18, 14, 0, 0}));
    EXPECT_EQ(list.GetScrollPosition(), 80 + 18 + 14);

    list.OnTimer(TID_LIST_COAST_END);
    EXPECT_FALSE(list.IsDecelerating());
    EXPECT_FALSE(host.IsRunning(TID_LIST_NEXT));
    EXPECT_FALSE(host.IsRunning(TID_LIST_COAST_END));
    EXPECT_EQ(list.GetStepVelocity(), kListStartVelocity);
    EXPECT_EQ(list.GetTopIndex(), 2);
    EXPECT_EQ(list.GetPartialRowShift(), -12);
}

TEST_F(ListScroll, ADragStartsTwentyPixelsFromThePressAndFollowsTheFinger) {
    list.SetScrollMode(kListScrollKinetic);
    Down(POINT{200, 200});
    Move(200, 210);
    Move(200, 190);
    Move(200, 181);
    EXPECT_EQ(list.GetScrollPosition(), 0) << "within 20 pixels of the press";
    EXPECT_FALSE(list.IsDragging());
    Move(200, 179); // 21 pixels up from the press
    EXPECT_EQ(list.GetScrollPosition(), 2) << "scrolled by the finger's last movement";
    Move(200, 160);
    EXPECT_EQ(list.GetScrollPosition(), 21);
    Move(200, 170); // back down: toward the start
    EXPECT_EQ(list.GetScrollPosition(), 11);
    Up(POINT{200, 170});
    EXPECT_FALSE(list.IsDragging());
    EXPECT_EQ(host.TakePosts(), (std::vector<std::string>{"post 3100 0 0"})) << "no tap after a drag";
}

TEST_F(ListScroll, ASlowDragStartsToo) {
    list.SetScrollMode(kListScrollKinetic);
    Down(POINT{200, 300});
    for (int y = 297; y >= 240; y -= 3)
        Move(200, y);
    // Past 20 pixels from the press every 3-pixel move scrolls.
    EXPECT_EQ(list.GetScrollPosition(), 3 * ((300 - 240) / 3 - 6));
}

TEST_F(ListScroll, ThePositionStaysBetweenTheStartAndTheLastFullPage) {
    list.SetScrollMode(kListScrollKinetic);
    list.ScrollNextBy(5000);
    EXPECT_EQ(list.GetScrollPosition(), 700);
    EXPECT_EQ(list.GetTopIndex(), 14);
    list.ScrollPrevBy(-5000);
    EXPECT_EQ(list.GetScrollPosition(), 0);
    EXPECT_EQ(list.GetTopIndex(), 0);
    list.ScrollNextBy(75);
    EXPECT_EQ(list.GetTopIndex(), 1);
    EXPECT_EQ(list.GetPartialRowShift(), -25) << "the first row shown is cut by 25 pixels";
    list.SetScrollPosition(-40);
    list.ClampScroll(false);
    EXPECT_EQ(list.GetScrollPosition(), 0);
    list.SetScrollPosition(999);
    list.ClampScroll(false);
    EXPECT_EQ(list.GetScrollPosition(), 700);
}

TEST_F(ListScroll, ATouchOnTheTrackJumpsToThePositionUnderIt) {
    list.SetScrollMode(kListScrollKinetic);
    // The thumb range is 220 pixels for 1000: y 200 is 110 pixels down.
    EXPECT_EQ(list.GetScrollAtPoint(500, 200), 500);
    EXPECT_EQ(list.GetScrollAtPoint(500, 300), 700) << "no further than the last full page";
    EXPECT_EQ(list.GetScrollAtPoint(500, 95), 0) << "less than a row from the start";
    EXPECT_EQ(list.GetScrollAtPoint(300, 200), -1) << "not on the track";
    Down(POINT{500, 200});
    EXPECT_EQ(list.GetScrollPosition(), 500);
    EXPECT_EQ(list.GetTopIndex(), 10);
    EXPECT_EQ(host.TakePosts(), (std::vector<std::string>{"post 3100 0 0"}));
}

TEST_F(ListScroll, StepsOfTheStartersRunOnTheHostsThread) {
    list.SetScrollMode(kListScrollKinetic);
    list.StartStepNextThread();
    list.StartScrollNextThread(40);
    EXPECT_EQ(list.GetScrollPosition(), 0) << "nothing runs on the caller's thread";
    EXPECT_EQ(host.Take(), (std::vector<std::string>{"post-timer 19457", "post-timer 19459"}));
    list.OnTimer(TID_LIST_STEP_NEXT_ONCE);
    list.OnTimer(TID_LIST_SCROLL_NEXT_ONCE);
    EXPECT_EQ(list.GetScrollPosition(), 14 + 40);
}

} // namespace
