// The remote keys against the recorders: the steps every key takes, the
// keys that act at once, and the volume, mute and popup timers with the
// record, the wave-out value and the answers they give.
#include "remote_world.h"

#include "common/fixed_messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace remote {
namespace {

using fakes::Calls;
using remote_test::RemoteWorld;
using remote_test::WithoutKeySteps;
using W = PeerWindow;
constexpr UINT kRemoteMessage = ipc::fixed_message::REMOTE_MESSAGE;

TEST(RemoteControllerTest, EveryKeyRestartsTheScreenSaverClosesItAndClicks) {
    for (uint32_t code : {vk::kLeft, vk::kUp, vk::F(9), vk::F(15), 0u, 999u}) {
        SCOPED_TRACE(code);
        RemoteWorld w;
        w.ops.Running(W::kScreenSaver);
        w.ClearCalls();
        w.remote.Handle(kRemoteMessage, code, 0);
        ASSERT_GE(w.ops.Calls().size(), 3u);
        EXPECT_EQ(w.ops.Calls()[0], "timer 2 300000");
        EXPECT_EQ(w.ops.Calls()[1], "close SCREENSAVER");
        EXPECT_EQ(w.ops.Calls()[2], "timer 2 300000");
        EXPECT_FALSE(w.ops.Exists(W::kScreenSaver));
        EXPECT_EQ(w.clicks, 1);
    }
}

TEST(RemoteControllerTest, OnlyTheRemoteMessageIsAKey) {
    RemoteWorld w;
    w.ClearCalls();
    w.remote.Handle(kRemoteMessage + 1, vk::F(9), 0);
    w.remote.Handle(WM_KEYDOWN, vk::F(9), 0);
    EXPECT_TRUE(w.ops.Calls().empty());
    EXPECT_EQ(w.clicks, 0);
}

// A key pressed, or a key timer firing, with the programs and settings the
// case sets up; the steps after those every key takes, the port calls in
// order, and the record it leaves.
struct Case {
    const char* name;
    std::function<void(RemoteController&)> act;
    std::function<void(RemoteWorld&)> setUp;
    Calls steps;
    Calls ports;
    std::function<void(RemoteWorld&)> check;
};

std::function<void(RemoteController&)> Key(uint32_t code) {
    return [code](RemoteController& remote) { remote.OnKey(code); };
}

std::function<void(RemoteController&)> Timer(uint32_t id) {
    return [id](RemoteController& remote) { EXPECT_TRUE(remote.OnTimer(id)); };
}

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteWorld w;
        if (c.setUp)
            c.setUp(w);
        w.ClearCalls();
        c.act(w.remote);
        EXPECT_EQ(WithoutKeySteps(w.ops.Calls()), c.steps);
        EXPECT_EQ(w.ports.Recorded(), c.ports);
        if (c.check)
            c.check(w);
    }
}

TEST(RemoteControllerTest, KeysThatActAtOnceOrStartTheirTimer) {
    RunCases({
        {"VK_RIGHT starts the 100 ms volume timer", Key(vk::kRight), {}, {"timer 5 100"}, {}},
        {"VK_LEFT", Key(vk::kLeft), {}, {"timer 6 100"}, {}},
        {"VK_F2 mutes after 100 ms", Key(vk::F(2)), {}, {"timer 7 100"}, {}},
        {"VK_F9 switches after 600 ms", Key(vk::F(9)), {}, {"timer 11 600"}, {}},
        {"VK_F3 answers the popup after 600 ms", Key(vk::F(3)), {}, {"timer 16 600"}, {}},
        {"VK_SELECT", Key(vk::kSelect), {}, {"timer 15 600"}, {}},
        {"VK_F9 while the warning before the DMB is up is dropped",
         Key(vk::F(9)),
         [](RemoteWorld& w) { w.global.ShowPopup(13); },
         {},
         {}},
        {"VK_F7 is not dropped by the warning",
         Key(vk::F(7)),
         [](RemoteWorld& w) { w.global.ShowPopup(13); },
         {"timer 8 600"},
         {}},
        {"a media key goes to every top-level window", Key(vk::F(16)), {}, {"send-all 164 0"}, {}},
        {"VK_F23 shuffles", Key(vk::F(23)), {}, {"send-all 171 0"}, {}},
        {"VK_F22 switches the FM transmitter on", Key(vk::F(22)), {}, {"post-self 120 1"}, {}},
        {"VK_F22 switches it off",
         Key(vk::F(22)),
         [](RemoteWorld& w) { w.record.bFmtOn = 1; },
         {"post-self 120 0"},
         {}},
        {"VK_F6 raises the manual brightness",
         Key(vk::F(6)),
         [](RemoteWorld& w) { w.record.nBrightSys = 5; },
         {"post SETTING 103 6"},
         {"brightness 6", "write"}},
        {"VK_F4 lowers the level of the night",
         Key(vk::F(4)),
         [](RemoteWorld& w) {
             w.record.bAutoBright = 1;
             w.record.nAmHour = 8;
             w.record.nPmHour = 7;
             w.record.nNightBright = 5;
             w.clock.hour = 21;
         },
         {"post SETTING 117 4"},
         {"brightness 4", "write"}},
        {"VK_HELP brings the navigation up with voice guidance",
         Key(vk::kHelp),
         [](RemoteWorld& w) { w.Running({W::kNavi}); },
         {"raise NAVI", "foreground NAVI", "navi 1038"},
         {"voice request 1"}},
        {"VK_HELP while the navigation is active does nothing",
         Key(vk::kHelp),
         [](RemoteWorld& w) {
             w.Running({W::kNavi});
             w.record.bNavActive = 1;
         },
         {},
         {}},
        {"VK_HELP without a navigation does nothing", Key(vk::kHelp), {}, {}, {}},
        {"VK_F24 brings the navigation up without voice guidance",
         Key(vk::F(24)),
         [](RemoteWorld& w) {
             w.Running({W::kNavi});
             w.record.bNavActive = 1;
         },
         {"raise NAVI", "foreground NAVI", "navi 1038"},
         {"voice request 0"}},
        {"VK_F13 on the movie screen changes its screen mode",
         Key(vk::F(13)),
         [](RemoteWorld& w) {
             w.Running({W::kMovie});
             w.record.nCurrentScreen = ipc::kScreenMovie;
         },
         {"post MOVIE 193 0"},
         {}},
        {"VK_F13 on the DMB screen without navigation: full screen",
         Key(vk::F(13)),
         [](RemoteWorld& w) {
             w.Running({W::kDmb});
             w.record.nCurrentScreen = ipc::kScreenDmb;
             w.record.nDmbLayout = 0;
         },
         {},
         {"layout 1"},
         [](RemoteWorld& w) { EXPECT_EQ(w.record.nDmbFullToggle, 0); }},
        {"VK_F13 beside the navigation from full screen: over the map",
         Key(vk::F(13)),
         [](RemoteWorld& w) {
             w.Running({W::kDmb, W::kNavi});
             w.record.nCurrentScreen = ipc::kScreenDmb;
             w.record.nDmbLayout = 1;
         },
         {"navi 1036", "show NAVI"},
         {"layout 2"}},
        {"VK_F14 beside the navigation from full screen: away",
         Key(vk::F(14)),
         [](RemoteWorld& w) {
             w.Running({W::kDmb, W::kNavi});
             w.record.nCurrentScreen = ipc::kScreenDmb;
             w.record.nDmbLayout = 1;
         },
         {"navi 1037", "show NAVI"},
         {"layout 3"}},
        {"VK_F13 on the main menu does nothing",
         Key(vk::F(13)),
         [](RemoteWorld& w) { w.Running({W::kDmb}); },
         {},
         {}},
    });
}

TEST(RemoteControllerTest, LayoutKeyAOnTheDmbScreenAlternatesWithoutTheNavigation) {
    RemoteWorld w;
    w.Running({W::kDmb});
    w.record.nCurrentScreen = ipc::kScreenDmb;
    w.record.nDmbLayout = 0;
    std::vector<int32_t> layouts;
    for (int i = 0; i < 4; ++i) {
        w.remote.OnKey(vk::F(13));
        layouts.push_back(w.record.nDmbLayout);
    }
    EXPECT_EQ(layouts, (std::vector<int32_t>{1, 0, 1, 0}));
}

TEST(RemoteControllerTest, VolumeAndMuteTimers) {
    RunCases({
        {"volume up: unmuted, one level, the settings and media told",
         Timer(5),
         [](RemoteWorld& w) {
             w.Running({W::kNavi});
             w.record.nSystemVolume = 4;
             w.record.bMute = 1;
         },
         {"post SETTING 80 5", "navi 1069 3", "copymedia 196 204"},
         {"volume 5", "write"},
         [](RemoteWorld& w) {
             EXPECT_EQ(w.record.nSystemVolume, 5);
             EXPECT_EQ(w.record.bMute, 0);
             EXPECT_EQ(w.global.UserVolume(), 5);
         }},
        {"volume up with the settings in front sends it the record",
         Timer(5),
         [](RemoteWorld& w) {
             w.record.nSystemVolume = 10;
             w.ops.windows.foreground = W::kSetting;
         },
         {"post SETTING 80 10", "copy SETTING 196 204", "copymedia 196 204"},
         {"volume 10", "write"}},
        {"volume down",
         Timer(6),
         [](RemoteWorld& w) { w.record.nSystemVolume = 4; },
         {"copymedia 196 204"},
         {"volume 3", "write"},
         [](RemoteWorld& w) { EXPECT_EQ(w.record.nSystemVolume, 3); }},
        {"volume down at 0 mutes and keeps level 0",
         Timer(6),
         [](RemoteWorld& w) { w.record.nSystemVolume = 0; },
         {"copymedia 196 204"},
         {"volume 0", "write"},
         [](RemoteWorld& w) {
             EXPECT_EQ(w.record.nSystemVolume, 0);
             EXPECT_EQ(w.record.bMute, 1);
         }},
        {"mute: level 0, the speed-dependent volume off",
         Timer(7),
         [](RemoteWorld& w) {
             w.Running({W::kNavi});
             w.record.nSystemVolume = 6;
             w.record.bSpeedVolume = 1;
         },
         {"copy SETTING 196 204", "copymedia 196 204", "navi 1069 0"},
         {"speed volume off", "write", "volume 0"},
         [](RemoteWorld& w) {
             EXPECT_EQ(w.record.bMute, 1);
             EXPECT_EQ(w.record.nSystemVolume, 6) << "the level stays for the unmute";
             EXPECT_EQ(w.record.bSpeedVolume, 0);
         }},
        {"unmute: the system volume back",
         Timer(7),
         [](RemoteWorld& w) {
             w.Running({W::kNavi});
             w.record.nSystemVolume = 6;
             w.record.bMute = 1;
         },
         {"copy SETTING 196 204", "copymedia 196 204", "navi 1069 3"},
         {"speed volume off", "write", "volume 6"},
         [](RemoteWorld& w) { EXPECT_EQ(w.record.bMute, 0); }},
        {"popup answer: the popup's default button",
         Timer(16),
         [](RemoteWorld& w) { w.Running({W::kPopup}); },
         {"post POPUP 245 0"},
         {}},
        {"popup answer without a popup", Timer(16), {}, {}, {}},
    });
}

TEST(RemoteControllerTest, TimersOfOthersAreNotTheRemotes) {
    RemoteWorld w;
    w.ClearCalls();
    for (uint32_t id : {1u, 2u, 14u, 18u, 117u})
        EXPECT_FALSE(w.remote.OnTimer(id)) << id;
    EXPECT_TRUE(w.ops.Calls().empty());
}

} // namespace
} // namespace remote
