// The remote's key table, its timers, the DMB layout keys and the
// navigation key's table by screen.
#include "remote/remote_keys.h"

#include "common/fixed_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace remote {
namespace {

namespace nav = ipc::navigation_command;

TEST(RemoteKeysTest, EveryKeyOfTheRemote) {
    const struct Case {
        uint32_t code;
        const char* name;
        KeyAction action;
        uint32_t timer;
        bool dropped;
    } cases[] = {
        {37, "VK_LEFT", KeyAction::kTimer, 6, false},
        {38, "VK_UP", KeyAction::kPrintOnly, 0, false},
        {39, "VK_RIGHT", KeyAction::kTimer, 5, false},
        {40, "VK_DOWN", KeyAction::kPrintOnly, 0, false},
        {41, "VK_SELECT", KeyAction::kTimer, 15, false},
        {47, "VK_HELP", KeyAction::kNaviVoiceOn, 0, false},
        {112, "VK_F1", KeyAction::kPrintOnly, 0, false},
        {113, "VK_F2", KeyAction::kTimer, 7, false},
        {114, "VK_F3", KeyAction::kTimer, 16, false},
        {115, "VK_F4", KeyAction::kBrightnessDown, 0, false},
        {116, "VK_F5", KeyAction::kTimer, 9, true},
        {117, "VK_F6", KeyAction::kBrightnessUp, 0, false},
        {118, "VK_F7", KeyAction::kTimer, 8, false},
        {119, "VK_F8", KeyAction::kTimer, 10, true},
        {120, "VK_F9", KeyAction::kTimer, 11, true},
        {121, "VK_F10", KeyAction::kTimer, 12, true},
        {122, "VK_F11", KeyAction::kPrintOnly, 0, true},
        {123, "VK_F12", KeyAction::kTimer, 13, true},
        {124, "VK_F13", KeyAction::kLayoutA, 0, false},
        {125, "VK_F14", KeyAction::kLayoutB, 0, false},
        {133, "VK_F22", KeyAction::kFmTransmitter, 0, false},
        {135, "VK_F24", KeyAction::kNaviVoiceOff, 0, false},
    };
    for (const Case& c : cases) {
        const RemoteKey* key = FindRemoteKey(c.code);
        ASSERT_NE(key, nullptr) << c.name;
        EXPECT_STREQ(key->name, c.name);
        EXPECT_EQ(key->action, c.action) << c.name;
        EXPECT_EQ(key->timer, c.timer) << c.name;
        EXPECT_EQ(key->droppedByDmbWarning, c.dropped) << c.name;
    }
}

TEST(RemoteKeysTest, MediaKeysAndTheirCodes) {
    const struct Case {
        uint32_t code;
        uint32_t mediaCode;
    } cases[] = {{126, 167}, {127, 164}, {128, 166}, {129, 169},
                 {130, 165}, {131, 168}, {132, 170}, {134, 171}};
    for (const Case& c : cases) {
        const RemoteKey* key = FindRemoteKey(c.code);
        ASSERT_NE(key, nullptr) << c.code;
        EXPECT_EQ(key->action, KeyAction::kMediaKey) << c.code;
        EXPECT_EQ(key->mediaCode, c.mediaCode) << c.code;
        EXPECT_EQ(std::string(key->name), "VK_F" + std::to_string(c.code - 111));
    }
}

TEST(RemoteKeysTest, CodesOutsideTheTableAreNoKeys) {
    for (uint32_t code : {0u, 13u, 36u, 42u, 46u, 48u, 111u, 136u, 0x10000u, 0xFFFFFFFFu})
        EXPECT_EQ(FindRemoteKey(code), nullptr) << code;
}

TEST(RemoteKeysTest, VolumeKeysAct100MsAfterTheLastPressAndScreenKeys600Ms) {
    const struct Case {
        uint32_t id;
        uint32_t periodMs;
        TimerAction action;
    } cases[] = {
        {5, 100, TimerAction::kVolumeUp},     {6, 100, TimerAction::kVolumeDown},
        {7, 100, TimerAction::kMuteToggle},   {8, 600, TimerAction::kNavigation},
        {9, 600, TimerAction::kMainMenu},     {10, 600, TimerAction::kDmb},
        {11, 600, TimerAction::kMusic},       {12, 600, TimerAction::kMovie},
        {13, 600, TimerAction::kPhoto},       {15, 600, TimerAction::kBack},
        {16, 600, TimerAction::kPopupAnswer},
    };
    for (const Case& c : cases) {
        const RemoteTimer* timer = FindRemoteTimer(c.id);
        ASSERT_NE(timer, nullptr) << c.id;
        EXPECT_EQ(timer->periodMs, c.periodMs) << c.id;
        EXPECT_EQ(timer->action, c.action) << c.id;
    }
    for (uint32_t id : {1u, 2u, 3u, 4u, 14u, 17u, 18u, 117u, 119u})
        EXPECT_EQ(FindRemoteTimer(id), nullptr) << id;
}

// Presses of one layout key from a layout, and the layouts they give.
std::vector<int32_t> Presses(bool keyA, bool withNavigation, int32_t layout, int32_t toggle,
                             int count) {
    std::vector<int32_t> layouts;
    for (int i = 0; i < count; ++i) {
        const auto step = LayoutAfterKey(keyA, withNavigation, layout, toggle);
        if (!step)
            break;
        layout = step->layout;
        toggle = step->fullToggle;
        layouts.push_back(layout);
    }
    return layouts;
}

TEST(RemoteKeysTest, LayoutKeysWithoutTheNavigationAlternateNormalAndFullScreen) {
    EXPECT_EQ(Presses(true, false, 0, -1, 4), (std::vector<int32_t>{1, 0, 1, 0}));
    EXPECT_EQ(Presses(false, false, 0, -1, 4), (std::vector<int32_t>{1, 0, 1, 0}));
    // Full screen that the keys did not choose stays.
    EXPECT_EQ(Presses(true, false, 1, -1, 2), std::vector<int32_t>{});
    EXPECT_EQ(Presses(true, false, 1, 1, 2), std::vector<int32_t>{});
    // The split layouts belong to the navigation.
    EXPECT_EQ(Presses(true, false, 2, 0, 1), std::vector<int32_t>{});
}

TEST(RemoteKeysTest, LayoutKeysBesideTheNavigationCycle) {
    EXPECT_EQ(Presses(true, true, 1, -1, 4), (std::vector<int32_t>{2, 3, 1, 2}));
    EXPECT_EQ(Presses(false, true, 1, -1, 4), (std::vector<int32_t>{3, 2, 1, 3}));
    EXPECT_EQ(Presses(true, true, 0, -1, 1), std::vector<int32_t>{1});
    EXPECT_EQ(Presses(false, true, 0, -1, 1), std::vector<int32_t>{1});
    EXPECT_EQ(Presses(true, true, 7, -1, 1), std::vector<int32_t>{});

    // The navigation hears first when the DMB comes over the map or goes.
    const struct Case {
        bool keyA;
        int32_t from;
        std::optional<uint32_t> command;
    } cases[] = {
        {true, 0, std::nullopt},  {true, 1, nav::NAV_DMB_OVER},  {true, 2, nav::NAV_DMB_AWAY},
        {true, 3, std::nullopt},  {false, 0, std::nullopt},      {false, 1, nav::NAV_DMB_AWAY},
        {false, 2, std::nullopt}, {false, 3, nav::NAV_DMB_OVER},
    };
    for (const Case& c : cases) {
        const auto step = LayoutAfterKey(c.keyA, true, c.from, 5);
        ASSERT_TRUE(step);
        EXPECT_EQ(step->naviCommand, c.command) << (c.keyA ? "A from " : "B from ") << c.from;
        EXPECT_EQ(step->fullToggle, 5) << "beside the navigation the toggle stays";
    }
}

TEST(RemoteKeysTest, NavigationKeyByScreen) {
    using ipc::PeerWindow;
    const struct Case {
        int32_t screen;
        int32_t locked;
        int32_t unavailable;
        std::optional<PeerWindow> hidden;
    } cases[] = {
        {0, 16, 0, PeerWindow::kMain},  {1, 17, 1, PeerWindow::kSetting},
        {2, 18, 2, PeerWindow::kMovie}, {3, 19, 3, PeerWindow::kMusic},
        {4, 20, 4, PeerWindow::kPhoto}, {5, 16, 0, std::nullopt},
        {8, 21, 5, PeerWindow::kDmb},
    };
    for (const Case& c : cases) {
        const NaviKeyScreen* row = FindNaviKeyScreen(c.screen);
        ASSERT_NE(row, nullptr) << c.screen;
        EXPECT_EQ(row->lockedKind, c.locked) << c.screen;
        EXPECT_EQ(row->unavailableKind, c.unavailable) << c.screen;
        EXPECT_EQ(row->hidden, c.hidden) << c.screen;
    }
    for (int32_t screen : {6, 7, 9, -1, 10})
        EXPECT_EQ(FindNaviKeyScreen(screen), nullptr) << screen;
}

} // namespace
} // namespace remote
