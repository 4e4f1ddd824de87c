// The restart after a bad antenna level, over sequences of levels reported
// every two seconds.
#include "traffic/rescan_arming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Action = traffic::RescanArming::Action;

std::string Letters(const std::vector<int32_t>& levels, traffic::RescanArming& arming) {
    std::string actions;
    for (int32_t level : levels) {
        switch (arming.OnLevel(level)) {
        case Action::kArm:
            actions += 'A';
            break;
        case Action::kDisarm:
            actions += 'd';
            break;
        case Action::kNone:
            actions += '-';
            break;
        }
    }
    return actions;
}

TEST(RescanArming, OnlyTheFirstBadReportArmsAndAGoodOneDisarms) {
    const struct {
        const char* name;
        std::vector<int32_t> levels;
        std::string actions; // A arm, d disarm, - nothing
        bool armedAfter;
    } cases[] = {
        {"good levels", {5, 4, 3, 2, 1}, "ddddd", false},
        {"three bad reports stay one arming", {0, 0, 0}, "A--", true},
        {"no signal is bad too", {99, 0, 99}, "A--", true},
        {"a good level cancels", {0, 0, 1}, "A-d", false},
        {"bad again arms anew", {0, 3, 99, 99}, "AdA-", true},
        {"level 1 is not bad", {1, 1}, "dd", false},
    };
    for (const auto& c : cases) {
        traffic::RescanArming arming;
        EXPECT_EQ(Letters(c.levels, arming), c.actions) << c.name;
        EXPECT_EQ(arming.Armed(), c.armedAfter) << c.name;
    }
}

TEST(RescanArming, TheRescanItselfDisarms) {
    traffic::RescanArming arming;
    EXPECT_EQ(Letters({0, 0}, arming), "A-");
    arming.OnRescan();
    EXPECT_FALSE(arming.Armed());
    EXPECT_EQ(Letters({0}, arming), "A") << "a bad level after the restart arms again";
}

} // namespace
