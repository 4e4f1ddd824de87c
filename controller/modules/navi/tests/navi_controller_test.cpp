// The navigation link against the recorders: for each broadcast code, with
// the programs and settings each case sets up, the launcher's steps and
// the port calls in order, the current screen it leaves and the flags.
#include "navi/navi_controller.h"

#include "module_world.h"

#include "common/fixed_messages.h"

#include <gtest/gtest.h>

#include <functional>

namespace controller {
namespace {

using fakes::Calls;
using fakes::ModuleWorld;
using W = PeerWindow;
namespace nav = ipc::nav_broadcast;

NaviServices NaviServicesOf(ModuleWorld& w) {
    return {w.ops.windows, w.ops.messages, w.ops.frame,
            w.ports.board, w.ports.store,  w.ports.media};
}

constexpr UINT kBroadcast = 0xC123;
// No case leaves the current screen at this value unless it changes none.
constexpr int32_t kUntouched = -1;

struct Case {
    const char* name;
    uint32_t code;
    int32_t lParam;
    std::function<void(ModuleWorld&)> setUp;
    Calls steps;
    Calls ports;
    int32_t state;
    std::function<void(ModuleWorld&)> check;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"voice guidance starts: media and AV input silent",
         nav::BM_START_VOICE_GUIDE,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kMovie, W::kTelmo});
             w.record.nMovieVolume = 5;
         },
         {},
         {"setvol 0", "telmo-volume 0", "setvol 0"},
         kUntouched,
         [](ModuleWorld& w) { EXPECT_EQ(w.record.bVoiceGuide, 1); }},
        {"voice guidance starts over media that keeps its volume: no volume changes",
         nav::BM_START_VOICE_GUIDE,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kMovie, W::kTelmo});
             w.record.bMultiSound = 1;
             w.record.nMovieVolume = 5;
             w.record.nSystemVolume = 4;
         },
         {},
         {"setvol 5", "telmo-volume 40"},
         kUntouched,
         [](ModuleWorld& w) { EXPECT_EQ(w.record.bVoiceGuide, 1); }},
        {"voice guidance ends: the players' and the AV input's volumes come back",
         nav::BM_END_VOICE_GUIDE,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kMusic, W::kTelmo});
             w.record.bVoiceGuide = 1;
             w.record.nMusicVolume = 6;
             w.record.nSystemVolume = 3;
         },
         {},
         {"setvol 6", "telmo-volume 30"},
         kUntouched,
         [](ModuleWorld& w) { EXPECT_EQ(w.record.bVoiceGuide, 0); }},
        {"active",
         nav::BM_NOTIFY_ACTIVE,
         0,
         [](ModuleWorld&) {},
         {},
         {},
         kUntouched,
         [](ModuleWorld& w) { EXPECT_EQ(w.record.bNavActive, 1); }},
        {"DMB check with the DMB in front: the DMB is over the map",
         nav::BM_DMB_CHECK,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kNavi, W::kDmb});
             w.ops.windows.foreground = PeerWindow::kDmb;
         },
         {"navi 1036"},
         {},
         kUntouched},
        {"DMB check with the DMB behind: nothing",
         nav::BM_DMB_CHECK,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kNavi, W::kDmb});
         },
         {},
         {},
         kUntouched},
        {"main-menu call: the quick bar starts in front",
         nav::BM_MAIN_MENU_CALL,
         0,
         [](ModuleWorld&) {},
         {"launch Swiftbar.exe 1", "sleep 300", "front-unshown SWIFTBAR"},
         {},
         kUntouched,
         [](ModuleWorld& w) {
             EXPECT_TRUE(w.ops.Exists(W::kSwiftbar));
             EXPECT_TRUE(w.ops.Visible(W::kSwiftbar));
         }},
        {"main-menu call: a quick bar that hid itself meanwhile is not shown again",
         nav::BM_MAIN_MENU_CALL,
         0,
         [](ModuleWorld& w) { w.ops.StartsHidden(L"Swiftbar.exe"); },
         {"launch Swiftbar.exe 1", "sleep 300", "front-unshown SWIFTBAR"},
         {},
         kUntouched,
         [](ModuleWorld& w) { EXPECT_FALSE(w.ops.Visible(W::kSwiftbar)); }},
        {"main-menu call with the quick bar up: it closes",
         nav::BM_MAIN_MENU_CALL,
         0,
         [](ModuleWorld& w) { w.Running({W::kSwiftbar}); },
         {"send-close SWIFTBAR_WINDOW", "sleep 500"},
         {},
         kUntouched,
         [](ModuleWorld& w) { EXPECT_FALSE(w.ops.Exists(W::kSwiftbar)); }},
        {"volume step 3: level 6 to the board, the file and every running program",
         nav::BM_SET_VOLUME,
         3,
         [](ModuleWorld& w) {
             w.Running({W::kDmb, W::kMovie, W::kMusic, W::kPhoto});
             w.record.bMute = 1;
             w.global.SetUserVolume(3);
         },
         {"post DMB 228 6", "post MOVIE 256 6", "post MUSIC 257 6", "post PHOTO 258 6"},
         {"volume 6", "write"},
         kUntouched,
         [](ModuleWorld& w) {
             EXPECT_EQ(w.record.nSystemVolume, 6);
             EXPECT_EQ(w.record.bMute, 0);
             EXPECT_EQ(w.global.UserVolume(), 3) << "the speed volume's floor stays";
         }},
        {"volume step 6 is no step: volume 0, still told",
         nav::BM_SET_VOLUME,
         6,
         [](ModuleWorld& w) {
             w.Running({W::kDmb, W::kMovie, W::kMusic, W::kPhoto});
             w.record.nSystemVolume = 8;
         },
         {"post DMB 228 0", "post MOVIE 256 0", "post MUSIC 257 0", "post PHOTO 258 0"},
         {"volume 0", "write"},
         kUntouched,
         [](ModuleWorld& w) { EXPECT_EQ(w.record.nSystemVolume, 0); }},
        {"volume step with only the photo program running",
         nav::BM_SET_VOLUME,
         1,
         [](ModuleWorld& w) { w.Running({W::kPhoto}); },
         {"post PHOTO 258 2"},
         {"volume 2", "write"},
         kUntouched},
        {"resize 0: redraw, the split DMB",
         nav::BM_RESIZE,
         0,
         [](ModuleWorld& w) { w.Running({W::kNavi}); },
         {"navi 1325"},
         {},
         ipc::kScreenDmb},
        {"resize 1: redraw, the split DMB",
         nav::BM_RESIZE,
         1,
         [](ModuleWorld& w) { w.Running({W::kNavi}); },
         {"navi 1325"},
         {},
         ipc::kScreenDmb},
        {"resize 2: redraw, the navigation",
         nav::BM_RESIZE,
         2,
         [](ModuleWorld& w) { w.Running({W::kNavi}); },
         {"navi 1325"},
         {},
         ipc::kScreenNavigation},
        {"resize 3: nothing",
         nav::BM_RESIZE,
         3,
         [](ModuleWorld& w) { w.Running({W::kNavi}); },
         {},
         {},
         kUntouched},
        {"start notice: not the controller's",
         nav::BM_NOTIFY_START,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kNavi, W::kDmb});
         },
         {},
         {},
         kUntouched},
        {"shown: navigation to the front, its voice level, the pending hide to the DMB",
         nav::BM_NAV_SHOWN,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kNavi, W::kDmb});
             w.global.NotePendingHide();
             w.record.nSystemVolume = 8;
         },
         {"raise NAVI", "foreground NAVI", "navi 1069 4", "send DMB 224 1"},
         {},
         kUntouched,
         [](ModuleWorld& w) { EXPECT_EQ(w.record.bNavShown, 1); }},
        {"front with a pending hide: the navigation alone, the DMB hidden",
         nav::BM_NAV_FRONT,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kNavi, W::kDmb});
             w.global.NotePendingHide();
         },
         {"navi 1038", "hide DMB"},
         {},
         ipc::kScreenNavigation,
         [](ModuleWorld& w) {
             EXPECT_FALSE(w.global.PendingHide());
             EXPECT_TRUE(w.global.NaviFront());
         }},
        {"front with the DMB up: the DMB beside the map",
         nav::BM_NAV_FRONT,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kNavi, W::kDmb});
             w.ops.Present(L"Trip");
         },
         {"send DMB 218 0", "send DMB 226 0", "trip Trip 10 1", "front DMB", "foreground DMB",
          "navi 1036", "navi 1325"},
         {},
         ipc::kScreenDmb,
         [](ModuleWorld& w) {
             EXPECT_EQ(w.record.nDmbLayout, ipc::kDmbLayoutSplit);
             EXPECT_TRUE(w.global.NaviFront());
         }},
        {"front alone with a voice request pending: timer 14",
         nav::BM_NAV_FRONT,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kNavi});
             w.record.nVoiceRequest = 2;
         },
         {"navi 1038", "timer 14 1000"},
         {},
         ipc::kScreenNavigation},
        {"gone with music and photo running: the music comes back",
         nav::BM_NOTIFY_DESTROY,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kMain, W::kNavi, W::kMusic, W::kPhoto, W::kSwiftbar});
             w.global.NoteBackToDmb();
             w.global.NotePendingHide();
             w.global.NoteNaviFront();
             w.record.bNavActive = 1;
         },
         {"close SWIFTBAR_WINDOW", "raise MUSIC", "show MUSIC", "timer 2 300000"},
         {},
         ipc::kScreenMusic,
         [](ModuleWorld& w) {
             EXPECT_FALSE(w.ops.Cached(W::kNavi));
             EXPECT_FALSE(w.global.BackToDmb());
             EXPECT_FALSE(w.global.PendingHide());
             EXPECT_FALSE(w.global.NaviFront());
             EXPECT_EQ(w.record.bNavActive, 0);
         }},
        {"gone with the movie running: the movie comes back",
         nav::BM_NOTIFY_DESTROY,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kMain, W::kNavi, W::kMovie, W::kMusic});
         },
         {"raise MOVIE", "show MOVIE", "timer 2 300000"},
         {},
         ipc::kScreenMovie},
        {"gone with only the DMB: the DMB full screen",
         nav::BM_NOTIFY_DESTROY,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kMain, W::kNavi, W::kDmb});
             w.record.nDmbLayout = ipc::kDmbLayoutSplit;
         },
         {"send DMB 226 0", "send DMB 217 0", "front DMB", "timer 2 300000"},
         {},
         ipc::kScreenDmb,
         [](ModuleWorld& w) { EXPECT_EQ(w.record.nDmbLayout, ipc::kDmbLayoutNormal); }},
        {"gone with nothing else: the main menu",
         nav::BM_NOTIFY_DESTROY,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kMain, W::kNavi});
         },
         {"raise MAIN", "show MAIN", "timer 2 300000"},
         {},
         ipc::kScreenMainMenu},
        {"gone while its voice spoke: the music's volume comes back",
         nav::BM_NOTIFY_DESTROY,
         0,
         [](ModuleWorld& w) {
             w.Running({W::kMain, W::kNavi, W::kMusic});
             w.record.bVoiceGuide = 1;
             w.record.nMusicVolume = 6;
         },
         {"raise MUSIC", "show MUSIC", "timer 2 300000"},
         {"setvol 6"},
         ipc::kScreenMusic,
         [](ModuleWorld& w) { EXPECT_EQ(w.record.bVoiceGuide, 0); }},
    };
    return cases;
}

TEST(NaviControllerTest, BroadcastCodes) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        ModuleWorld w;
        w.record.nCurrentScreen = kUntouched;
        c.setUp(w);
        NaviController navi(w.record, w.global, NaviServicesOf(w));
        navi.SetBroadcastMessage(kBroadcast);
        w.ops.ClearCalls();

        navi.Handle(kBroadcast, c.code, c.lParam);

        EXPECT_EQ(w.ops.Calls(), c.steps);
        EXPECT_EQ(w.ports.Recorded(), c.ports);
        EXPECT_EQ(w.record.nCurrentScreen, c.state);
        if (c.check)
            c.check(w);
    }
}

TEST(NaviControllerTest, MainMenuCallTwiceStartsThenClosesTheQuickBar) {
    ModuleWorld w;
    NaviController navi(w.record, w.global, NaviServicesOf(w));
    navi.SetBroadcastMessage(kBroadcast);

    navi.Handle(kBroadcast, nav::BM_MAIN_MENU_CALL, 0);
    EXPECT_TRUE(w.ops.Exists(W::kSwiftbar));
    navi.Handle(kBroadcast, nav::BM_MAIN_MENU_CALL, 0);
    EXPECT_FALSE(w.ops.Exists(W::kSwiftbar));
    EXPECT_EQ(w.ops.Count("launch Swiftbar.exe 1"), 1);
}

TEST(NaviControllerTest, OnlyTheNavigationsBroadcastIsFollowed) {
    ModuleWorld w;
    w.Running({W::kNavi, W::kDmb});
    NaviController navi(w.record, w.global, NaviServicesOf(w));
    w.ops.ClearCalls();

    // Before the id is known nothing is the broadcast.
    navi.Handle(kBroadcast, nav::BM_MAIN_MENU_CALL, 0);
    navi.SetBroadcastMessage(kBroadcast);
    navi.Handle(kBroadcast + 1, nav::BM_MAIN_MENU_CALL, 0);
    navi.Handle(WM_COPYDATA, nav::BM_NOTIFY_DESTROY, 0);

    EXPECT_TRUE(w.ops.Calls().empty());
    EXPECT_TRUE(w.ops.Cached(W::kNavi));
}

TEST(NaviControllerTest, TheCodesItActsOn) {
    for (uint32_t code :
         {nav::BM_START_VOICE_GUIDE, nav::BM_END_VOICE_GUIDE, nav::BM_NOTIFY_ACTIVE,
          nav::BM_DMB_CHECK, nav::BM_MAIN_MENU_CALL, nav::BM_SET_VOLUME, nav::BM_RESIZE,
          nav::BM_NAV_SHOWN, nav::BM_NAV_FRONT, nav::BM_NOTIFY_DESTROY})
        EXPECT_TRUE(NaviController::Handles(code)) << code;
    for (uint32_t code :
         {0u, 1000u, 1003u, 1004u, 1006u, 1011u, 1012u, nav::BM_NOTIFY_START, 1016u, 1026u, 1028u})
        EXPECT_FALSE(NaviController::Handles(code)) << code;
}

TEST(NaviControllerTest, ApplyMediaVolumeByWhoPlays) {
    struct VolumeCase {
        const char* name;
        uint8_t voiceGuide;
        uint8_t multiSound;
        std::initializer_list<PeerWindow> running;
        Calls ports;
    };
    const VolumeCase cases[] = {
        {"guidance speaking over plain media: silent", 1, 0, {W::kMovie, W::kTelmo}, {"setvol 0"}},
        {"guidance speaking over multi-sound media", 1, 1, {W::kMovie}, {"setvol 4"}},
        {"no guidance: the movie", 0, 0, {W::kMovie}, {"setvol 4"}},
        {"no guidance: the music", 0, 0, {W::kMusic}, {"setvol 7"}},
        {"no guidance: the AV input", 0, 0, {W::kTelmo}, {"telmo-volume 90"}},
        {"no guidance, movie, music and AV input each set",
         0,
         0,
         {W::kMovie, W::kMusic, W::kTelmo},
         {"setvol 4", "setvol 7", "telmo-volume 90"}},
        {"nothing plays", 0, 0, {}, {}},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModuleWorld w;
        w.Running(c.running);
        w.record.bVoiceGuide = c.voiceGuide;
        w.record.bMultiSound = c.multiSound;
        w.record.nMovieVolume = 4;
        w.record.nMusicVolume = 7;
        w.record.nSystemVolume = 9;
        NaviController navi(w.record, w.global, NaviServicesOf(w));

        navi.ApplyMediaVolume();

        EXPECT_EQ(w.ports.Recorded(), c.ports);
    }
}

TEST(NaviControllerTest, VoiceRequestOnlyToARunningNavigation) {
    ModuleWorld w;
    NaviController navi(w.record, w.global, NaviServicesOf(w));

    navi.RequestVoiceGuide(1);
    EXPECT_TRUE(w.ops.Calls().empty());

    // Found by its other title: the navigation's window is "QARVI".
    w.ops.Running(W::kNavi, false);
    navi.RequestVoiceGuide(1);
    navi.RequestVoiceGuide(0);
    EXPECT_EQ(w.ops.Calls(), (Calls{"navi 1059 1", "navi 1059 0"}));
}

} // namespace
} // namespace controller
