// The trip program's buttons: each one's remote key, direct action or
// navigation command with the trip on, and nothing with it off.
#include "trip/trip_keys.h"

#include <gtest/gtest.h>

namespace trip {
namespace {

using K = TripActionKind;

TripAction Act(K kind, uint32_t value) {
    return {kind, value, nullptr};
}

TEST(TripKeysTest, EachButtonWithTheTripOn) {
    struct Case {
        uint32_t key;
        bool dmbKnown;
        bool playerKnown;
        TripAction action;
    };
    const Case cases[] = {
        {112, false, false, Act(K::kRemoteKey, 118)}, // F7 navigation
        {113, false, false, Act(K::kRemoteKey, 119)}, // F8 DMB
        {114, false, false, Act(K::kRemoteKey, 120)}, // F9 music
        {115, false, false, Act(K::kRemoteKey, 121)}, // F10 movie
        {117, false, false, Act(K::kRemoteKey, 122)}, // F11
        {118, true, true, Act(K::kDmbKey, 40)},       // the DMB channel down
        {118, false, true, Act(K::kRemoteKey, 126)},  // F15 previous track
        {118, false, false, Act(K::kNone, 0)},
        {119, true, false, Act(K::kDmbKey, 38)},     // the DMB channel up
        {119, false, true, Act(K::kRemoteKey, 128)}, // F17 next track
        {119, false, false, Act(K::kNone, 0)},
        {120, false, false, Act(K::kRemoteKey, 39)}, // volume up
        {121, false, false, Act(K::kRemoteKey, 37)}, // volume down
        {125, false, false, Act(K::kLcdPower, 1)},
        {126, false, false, Act(K::kLcdPower, 0)},
        {127, false, false, Act(K::kRemoteKey, 116)}, // F5 main menu
        {141, false, false, Act(K::kMute, 1)},
        {142, false, false, Act(K::kMute, 0)},
        {512, false, false, Act(K::kRemoteKey, 135)}, // F24 navigation in front
        {513, false, false, Act(K::kNaviCommand, 1044)},
        {514, false, false, Act(K::kNaviCommand, 1062)},
        {515, false, false, Act(K::kNaviCommand, 1060)},
        {116, false, false, Act(K::kNone, 0)},
        {122, false, false, Act(K::kNone, 0)},
        {516, false, false, Act(K::kNone, 0)},
        {0, false, false, Act(K::kNone, 0)},
    };
    for (const Case& c : cases) {
        const TripAction action = TripKeyAction(c.key, {true, c.dmbKnown, c.playerKnown});
        EXPECT_EQ(action, c.action) << "key " << c.key;
    }
}

TEST(TripKeysTest, TheNavigationButtonsCarryTheirLogLines) {
    const TripContext on{true, false, false};
    ASSERT_NE(TripKeyAction(512, on).line, nullptr);
    EXPECT_STREQ(TripKeyAction(515, on).line,
                 "\n\nController recevied message: WP_TLV_CANCELROUTE\n");
}

TEST(TripKeysTest, NothingActsWithTheTripOff) {
    for (uint32_t key : {112u, 118u, 119u, 125u, 126u, 141u, 142u, 512u, 513u})
        EXPECT_EQ(TripKeyAction(key, {false, true, true}), Act(K::kNone, 0)) << "key " << key;
}

} // namespace
} // namespace trip
