// Which channel the traffic shell starts for lists of 0 to 3 channels:
// the first choice and every restart after it, until a scan.
#include "traffic/channel_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using traffic::ChannelStep;

std::vector<traffic::TpegChannelItem> List(size_t size) {
    std::vector<traffic::TpegChannelItem> list(size);
    for (size_t i = 0; i < size; ++i) {
        list[i].Sid = i % 2 ? 0xF1E00448 : 0xF1E00248;
        list[i].position = static_cast<uint32_t>(i);
    }
    return list;
}

std::string Describe(const ChannelStep& step) {
    switch (step.action) {
    case ChannelStep::kRetryLater:
        return "retry";
    case ChannelStep::kStart:
        return "start " + std::to_string(step.index);
    case ChannelStep::kScan:
        return "scan";
    }
    return "?";
}

TEST(ChannelWalk, ChoiceThenRestartsForEachListSize) {
    const struct {
        size_t size;
        std::vector<std::string> steps; // the choice, then five restarts
    } cases[] = {
        {0, {"retry", "scan", "scan", "scan", "scan", "scan"}},
        {1, {"start 0", "scan", "scan", "scan", "scan", "scan"}},
        {2, {"start 0", "start 0", "start 1", "start 0", "scan", "scan"}},
        {3, {"start 0", "start 0", "start 1", "start 2", "start 0", "scan"}},
    };
    for (const auto& c : cases) {
        const std::vector<traffic::TpegChannelItem> list = List(c.size);
        traffic::ChannelWalk walk;
        std::vector<std::string> steps = {Describe(walk.Choose(list))};
        for (int i = 0; i < 5; ++i)
            steps.push_back(Describe(walk.Restart(list)));
        EXPECT_EQ(steps, c.steps) << c.size << " channels";
    }
}

TEST(ChannelWalk, AScanStartsTheWalkAgain) {
    const std::vector<traffic::TpegChannelItem> list = List(2);
    traffic::ChannelWalk walk;
    walk.Choose(list);
    walk.Restart(list);
    walk.Restart(list);
    EXPECT_EQ(walk.SelectIndex(), 2);
    walk.Reset();
    EXPECT_EQ(walk.SelectIndex(), 0);
    EXPECT_EQ(Describe(walk.Choose(list)), "start 0");
    EXPECT_EQ(Describe(walk.Restart(list)), "start 0");
}

TEST(ChannelWalk, RestartsReportTheIndexTheyMovedTo) {
    const std::vector<traffic::TpegChannelItem> list = List(3);
    traffic::ChannelWalk walk;
    const ChannelStep chosen = walk.Choose(list);
    EXPECT_EQ(chosen.count, 3);
    EXPECT_EQ(walk.Count(), 3);
    const ChannelStep first = walk.Restart(list);
    EXPECT_EQ(first.selectIndex, 1);
    EXPECT_EQ(first.count, 3);
    EXPECT_EQ(walk.Restart(list).selectIndex, 2);
}

TEST(ChannelWalk, AnEntryWithoutAPreferredIdGivesWayToTheFirstThatHasOne) {
    std::vector<traffic::TpegChannelItem> list = List(3);
    list[0].Sid = 0xF1E00245;
    traffic::ChannelWalk walk;
    const ChannelStep chosen = walk.Choose(list);
    EXPECT_EQ(Describe(chosen), "start 1");
    EXPECT_EQ(walk.SelectIndex(), 1);
    for (auto& item : list)
        item.Sid = 0x1234;
    EXPECT_EQ(Describe(walk.Choose(list)), "start 0") << "none has one: entry 0";
}

} // namespace
