// `Global` against the recorder: what each operation does, in order, with
// the programs running as each case sets them up.
#include "launcher/global.h"

#include "fake_services.h"

#include "common/storage_paths.h"
#include "common/window_titles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace launcher {
namespace {

using fakes::FakeServices;
using Calls = std::vector<std::string>;

Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Calls Repeat(const std::string& call, int times) {
    return Calls(times, call);
}

class GlobalTest : public ::testing::Test {
  protected:
    FakeServices m_ops;
    ipc::SettingsRecord m_record;
    Global m_global{m_ops.Services(), m_record};
};

// Launches.

TEST_F(GlobalTest, StartsEachProgramWithItsCommandLineWaitAndCache) {
    const struct {
        const char* name;
        std::function<void(Global&)> run;
        Calls expected;
        std::optional<PeerWindow> cached;
    } cases[] = {
        {"hubdeck",
         [](Global& g) { g.RunHubdeck(); },
         {"launch Hubdeck.exe 1", "sleep 300"},
         PeerWindow::kMain},
        {"setting",
         [](Global& g) { g.RunSetting(); },
         {"launch Setting.exe 1", "sleep 1000"},
         PeerWindow::kSetting},
        {"music",
         [](Global& g) { g.RunMusic(); },
         {"launch Music.exe 1", "sleep 500"},
         PeerWindow::kMusic},
        {"movie",
         [](Global& g) { g.RunMovie(); },
         {"launch Movie.exe 1", "sleep 300"},
         PeerWindow::kMovie},
        {"photo",
         [](Global& g) { g.RunLumipic(); },
         {"launch Lumipic.exe 1", "sleep 300"},
         PeerWindow::kPhoto},
        {"telmo",
         [](Global& g) { g.RunTelmo(); },
         {"launch Telmo.exe 1", "sleep 300"},
         PeerWindow::kTelmo},
        {"dmb", [](Global& g) { g.RunDMB(); }, {"launch DMB.exe 1", "sleep 500"}, PeerWindow::kDmb},
        {"dmb full",
         [](Global& g) { g.RunDMBFull(); },
         {"launch DMB.exe 0", "sleep 300"},
         PeerWindow::kDmb},
        {"popup",
         [](Global& g) { g.ShowPopup(16); },
         {"launch Popup.exe 16", "sleep 500"},
         PeerWindow::kPopup},
        {"swiftbar",
         [](Global& g) { g.RunSwiftbar(); },
         {"launch Swiftbar.exe 1", "sleep 300"},
         PeerWindow::kSwiftbar},
        {"upgrade",
         [](Global& g) { g.RunUpgradeView(); },
         {"launch UpgradeView.exe 1", "sleep 300"},
         PeerWindow::kUpgrade},
        {"factory",
         [](Global& g) { g.RunFactory(); },
         {"launch Factory.exe 1", "sleep 300"},
         std::nullopt},
        {"saver", [](Global& g) { g.RunSaver(); }, {"launch ScreenSaver.exe 7000"}, std::nullopt},
        {"tpeg and traviq",
         [](Global& g) { g.RunTpegDecoderAndTraviq(); },
         {"launch-aside TpegParser.EXE K", "launch Traviq.exe 1", "sleep 500"},
         std::nullopt},
        {"traviq",
         [](Global& g) { g.RunTraviq(); },
         {"launch Traviq.exe 1", "sleep 500"},
         std::nullopt},
    };
    for (const auto& c : cases) {
        FakeServices ops;
        ipc::SettingsRecord record;
        record.nSlideTime = 7000;
        Global global(ops.Services(), record);
        c.run(global);
        EXPECT_EQ(ops.Calls(), c.expected) << c.name;
        if (c.cached) {
            EXPECT_TRUE(ops.Cached(*c.cached)) << c.name;
        }
    }
}

TEST_F(GlobalTest, StartsCloseTheQuickBarAndTheBroadcastProgramsFirst) {
    m_ops.Running(PeerWindow::kSwiftbar, false);
    m_ops.Running(PeerWindow::kDmb);
    m_global.RunMovie();
    EXPECT_EQ(m_ops.Calls(), (Calls{"close SWIFTBAR", "dmb-close", "timer 18 3000",
                                    "launch Movie.exe 1", "sleep 300"}));

    m_ops.ClearCalls();
    m_ops.Present(ipc::title::TPEGSHELL);
    m_global.RunDMB();
    EXPECT_EQ(m_ops.Calls(),
              (Calls{"send-close TPEGSHELL", "sleep 100", "launch DMB.exe 1", "sleep 500"}));
}

TEST_F(GlobalTest, MusicClosesTheQuickBarAndTheDmbAfterItsStart) {
    m_ops.Running(PeerWindow::kSwiftbar);
    m_ops.Running(PeerWindow::kDmb);
    m_global.RunMusic();
    EXPECT_EQ(m_ops.Calls(), (Calls{"launch Music.exe 1", "sleep 500", "close SWIFTBAR",
                                    "dmb-close", "timer 18 3000"}));
}

TEST_F(GlobalTest, FailedStartLeavesTheWindowUncachedAndDoesNothingAfter) {
    m_ops.Running(PeerWindow::kDmb);
    m_ops.LaunchFails(L"Music.exe");
    m_global.RunMusic();
    EXPECT_TRUE(m_ops.Calls().empty());
    EXPECT_FALSE(m_ops.Cached(PeerWindow::kMusic));
    EXPECT_TRUE(m_ops.Exists(PeerWindow::kDmb));

    m_ops.LaunchFails(L"TpegParser.EXE");
    m_global.RunTpegDecoderAndTraviq();
    EXPECT_EQ(m_ops.Logs().back(), L"\n ExecuteProgram Fail nType");
    EXPECT_EQ(m_ops.Calls(), (Calls{"launch Traviq.exe 1", "sleep 500"}))
        << "the traffic shell starts without its decoder";
}

// Popups.

TEST_F(GlobalTest, NewPopupClosesTheOpenOneFirst) {
    m_global.ShowPopup(13);
    ASSERT_TRUE(m_global.DmbWarning());
    m_ops.ClearCalls();
    m_global.ShowPopup(14);
    EXPECT_EQ(m_ops.Calls(), (Calls{"send POPUP 5 85", "launch Popup.exe 14", "sleep 500"}));
    EXPECT_TRUE(m_ops.Cached(PeerWindow::kPopup));
    EXPECT_FALSE(m_global.DmbWarning());

    m_ops.ClearCalls();
    m_global.ShowPopup(13);
    EXPECT_TRUE(m_global.DmbWarning());
}

TEST_F(GlobalTest, NewPopupWaitsUntilTheOldWindowIsGone) {
    // A popup told to go back is forgotten at once, but its window stays
    // until it has handled the request; this one never goes.
    m_ops.Running(PeerWindow::kPopup, false);
    m_ops.IgnoresClose(ipc::title::POPUP);
    m_global.ShowPopup(3);
    const int polls = Global::kPopupGoneLimitMs / Global::kPollMs;
    EXPECT_EQ(m_ops.Calls(),
              (Repeat("sleep 100", polls) + Calls{"end POPUP", "launch Popup.exe 3", "sleep 500"}));
}

// Closing.

TEST_F(GlobalTest, CloseRequestsPerProgram) {
    const struct {
        const char* name;
        PeerWindow window;
        std::function<void(Global&)> close;
        Calls expected;
    } cases[] = {
        {"music", PeerWindow::kMusic, [](Global& g) { g.CloseMusic(); }, {"post MUSIC 1 85"}},
        {"movie", PeerWindow::kMovie, [](Global& g) { g.CloseMovie(); }, {"post MOVIE 0 85"}},
        {"photo", PeerWindow::kPhoto, [](Global& g) { g.ClosePhoto(); }, {"post PHOTO 86 0"}},
        {"telmo", PeerWindow::kTelmo, [](Global& g) { g.CloseTelmo(); }, {"post TELMO 6 85"}},
        {"popup", PeerWindow::kPopup, [](Global& g) { g.ClosePopup(); }, {"send POPUP 5 85"}},
        {"main",
         PeerWindow::kMain,
         [](Global& g) { g.CloseHubdeck(); },
         {"close MAINSCREEN_WINDOW"}},
        {"setting",
         PeerWindow::kSetting,
         [](Global& g) { g.CloseSetting(); },
         {"close SETTING_WINDOW"}},
        {"upgrade", PeerWindow::kUpgrade, [](Global& g) { g.CloseUpgrade(); }, {"close UPGRADE"}},
        {"revguide",
         PeerWindow::kRevguide,
         [](Global& g) { g.CloseRevguide(); },
         {"close PAVO_PARK_LINE"}},
        {"swiftbar",
         PeerWindow::kSwiftbar,
         [](Global& g) { g.CloseSwiftbar(); },
         {"close SWIFTBAR"}},
        {"saver",
         PeerWindow::kScreenSaver,
         [](Global& g) { g.CloseSaver(); },
         {"close SCREENSAVER", "timer 2 300000"}},
        {"navi", PeerWindow::kNavi, [](Global& g) { g.CloseNavi(); }, {"navi 1035", "sleep 1000"}},
    };
    for (const auto& c : cases) {
        FakeServices ops;
        ipc::SettingsRecord record;
        Global global(ops.Services(), record);
        ops.Running(c.window);
        c.close(global);
        EXPECT_EQ(ops.Calls(), c.expected) << c.name;
        EXPECT_FALSE(ops.Exists(c.window)) << c.name;
        if (c.window != PeerWindow::kRevguide) {
            EXPECT_FALSE(ops.Cached(c.window)) << c.name;
        }
    }
}

TEST_F(GlobalTest, CloseDmbWaitsForTheWindowAndArmsTheTrafficRestart) {
    m_ops.Running(PeerWindow::kDmb);
    m_global.NoteDmbFront();
    m_global.CloseDMB();
    EXPECT_EQ(m_ops.Calls(), (Calls{"dmb-close", "timer 18 3000"}));
    EXPECT_FALSE(m_ops.Cached(PeerWindow::kDmb));
    EXPECT_FALSE(m_global.DmbFront());

    m_ops.ClearCalls();
    m_global.CloseDMB();
    EXPECT_TRUE(m_ops.Calls().empty()) << "no DMB window: nothing to do";
}

TEST_F(GlobalTest, CloseDmbResendsOncePerSecondWhileItPolls) {
    m_ops.Running(PeerWindow::kDmb);
    m_ops.DmbClosesAfter(3);
    m_global.CloseDMB();
    EXPECT_EQ(m_ops.Calls(), (Calls{"dmb-close"} + Repeat("sleep 100", 10) + Calls{"dmb-close"} +
                              Repeat("sleep 100", 10) + Calls{"dmb-close", "timer 18 3000"}));
    EXPECT_EQ(m_ops.Logs().size(), 2u);
}

TEST_F(GlobalTest, CloseDmbEndsAProgramThatNeverCloses) {
    m_ops.Running(PeerWindow::kDmb);
    m_ops.IgnoresClose(ipc::title::DMB);
    m_global.CloseDMB();
    const int polls = Global::kDmbCloseLimitMs / Global::kPollMs;
    EXPECT_EQ(m_ops.Count("sleep 100"), polls);
    EXPECT_EQ(m_ops.Count("dmb-close"), 1 + polls / 10);
    const Calls tail(m_ops.Calls().end() - 2, m_ops.Calls().end());
    EXPECT_EQ(tail, (Calls{"end DMB_WINDOW", "timer 18 3000"}));
    EXPECT_FALSE(m_ops.Exists(PeerWindow::kDmb));
}

TEST_F(GlobalTest, TheTrafficShellComesBackOnlyWhileNoDmbProgramIsUp) {
    m_ops.Running(PeerWindow::kDmb);
    m_global.RestartTraviq();
    EXPECT_EQ(m_ops.Count("launch Traviq.exe 1"), 0) << "the DMB program holds the receiver";
    m_ops.Vanish(ipc::title::DMB);
    m_global.RestartTraviq();
    EXPECT_EQ(m_ops.Count("launch Traviq.exe 1"), 1);
}

TEST_F(GlobalTest, CloseTraviqIsBoundedToo) {
    m_ops.Present(ipc::title::TPEGSHELL);
    m_ops.IgnoresClose(ipc::title::TPEGSHELL);
    m_global.CloseTraviq();
    const int rounds = Global::kTraviqCloseLimitMs / Global::kPollMs;
    EXPECT_EQ(m_ops.Count("send-close TPEGSHELL"), rounds);
    EXPECT_EQ(m_ops.Calls().back(), "end TPEGSHELL");
    EXPECT_FALSE(m_ops.Exists(ipc::title::TPEGSHELL));
}

TEST_F(GlobalTest, CloseByScreen) {
    const struct {
        int32_t screen;
        PeerWindow window;
        Calls expected;
    } cases[] = {
        {0, PeerWindow::kMain, {"hide MAIN"}},
        {1, PeerWindow::kSetting, {"hide SETTING", "post SETTING 139 0"}},
        {2, PeerWindow::kMovie, {"post MOVIE 0 85"}},
        {3, PeerWindow::kMusic, {"post MUSIC 1 85"}},
        {4, PeerWindow::kPhoto, {"post PHOTO 86 0"}},
        {5, PeerWindow::kTelmo, {"post TELMO 6 85"}},
        {6, PeerWindow::kPopup, {}},
        {7, PeerWindow::kScreenSaver, {"close SCREENSAVER", "timer 2 300000"}},
        {8, PeerWindow::kDmb, {"dmb-close", "timer 18 3000"}},
        {9, PeerWindow::kNavi, {"hide NAVI"}},
    };
    for (const auto& c : cases) {
        FakeServices ops;
        ipc::SettingsRecord record;
        Global global(ops.Services(), record);
        // Running but not yet cached: the operation refreshes the cache.
        ops.Running(c.window, false);
        global.CloseByScreen(c.screen);
        EXPECT_EQ(ops.Calls(), c.expected) << "screen " << c.screen;
    }
}

TEST_F(GlobalTest, KillTripEndsTheTripProgram) {
    m_global.KillTrip();
    EXPECT_TRUE(m_ops.Calls().empty());
    m_ops.Present(L"TRIP");
    m_global.KillTrip();
    EXPECT_EQ(m_ops.Calls(), Calls{"end TRIP"});
}

// Navigation.

TEST_F(GlobalTest, NavigationCommandsNeedTheNavigation) {
    EXPECT_FALSE(m_global.NaviShowHide());
    EXPECT_FALSE(m_global.NaviRedraw());
    EXPECT_TRUE(m_ops.Calls().empty());
    m_ops.Running(PeerWindow::kNavi, false);
    EXPECT_TRUE(m_global.NaviShowHide());
    EXPECT_TRUE(m_global.NaviDmbOver());
    EXPECT_TRUE(m_global.NaviDmbAway());
    EXPECT_TRUE(m_global.NaviRedraw());
    m_global.SetNaviVolumeLevel(7);
    m_global.NaviToFront();
    m_global.NaviToBack();
    EXPECT_EQ(m_ops.Calls(), (Calls{"navi 1038", "navi 1036", "navi 1037", "navi 1325",
                                    "navi 1069 3", "raise NAVI", "foreground NAVI", "lower NAVI"}));
}

TEST_F(GlobalTest, TurnOnNaviStartsLogoThenNavigation) {
    m_ops.AddFile(program::kNavi.image, "");
    m_ops.Running(PeerWindow::kMovie);
    EXPECT_TRUE(m_global.TurnOnNavi());
    EXPECT_EQ(m_ops.Calls(),
              (Calls{"launch QarviFakeLogo.exe", "sleep 200", "launch Qarvi_DMU.exe 1",
                     "post MOVIE 0 85", "timer 119 4000", "sleep 1000"}));
    EXPECT_TRUE(m_ops.Cached(PeerWindow::kNavi));
    EXPECT_TRUE(m_global.NaviStarting());

    m_ops.ClearCalls();
    EXPECT_TRUE(m_global.TurnOnNavi()) << "already there";
    EXPECT_TRUE(m_ops.Calls().empty());
}

TEST_F(GlobalTest, TurnOnNaviFailsWithoutTheProgramAndWithinTheStartGuard) {
    EXPECT_FALSE(m_global.TurnOnNavi()) << "not on the SD card";
    EXPECT_TRUE(m_ops.Calls().empty());

    // The navigation starts slowly: its window is not there yet when the
    // second request comes.
    m_ops.AddFile(program::kNavi.image, "");
    m_ops.StartsWithoutWindow(L"Qarvi_DMU.exe");
    EXPECT_TRUE(m_global.TurnOnNavi());
    m_ops.ClearCalls();
    EXPECT_FALSE(m_global.TurnOnNavi());
    EXPECT_TRUE(m_ops.Calls().empty());

    m_global.NaviStartGuardEnded();
    m_ops.LaunchFails(L"Qarvi_DMU.exe");
    EXPECT_FALSE(m_global.TurnOnNavi());
}

// DMB.

TEST_F(GlobalTest, TurnOnDmb) {
    const struct {
        const char* name;
        std::function<void(FakeServices&, Global&)> setUp;
        Calls expected;
        int32_t layout;
    } cases[] = {
        {"fresh, no navigation",
         [](FakeServices&, Global&) {},
         {"kill-timer 18", "launch DMB.exe 1", "sleep 500", "send DMB 226 0"},
         0},
        {"DMB up, no navigation",
         [](FakeServices& ops, Global&) { ops.Running(PeerWindow::kDmb); },
         {"kill-timer 18", "sleep 1500", "copy DMB 199 204", "front DMB", "foreground DMB",
          "hide MAIN"},
         1},
        {"back to DMB, no navigation",
         [](FakeServices& ops, Global& g) {
             ops.Running(PeerWindow::kDmb);
             g.NoteBackToDmb();
         },
         {"kill-timer 18", "copy DMB 199 204", "post DMB 217 0", "front DMB", "foreground DMB",
          "hide MAIN"},
         0},
        {"fresh beside the navigation",
         [](FakeServices& ops, Global&) { ops.Running(PeerWindow::kNavi); },
         {"kill-timer 18", "navi 1038", "raise NAVI", "foreground NAVI", "launch DMB.exe 1",
          "sleep 500", "sleep 2000", "front DMB", "foreground DMB", "focus DMB"},
         2},
        {"DMB up beside the navigation",
         [](FakeServices& ops, Global&) {
             ops.Running(PeerWindow::kNavi);
             ops.Running(PeerWindow::kDmb);
             ops.Present(L"544F4C56414E4445525F54524950");
         },
         {"kill-timer 18", "navi 1038", "raise NAVI", "foreground NAVI", "colour-key",
          "copy DMB 199 204", "send DMB 218 0", "front DMB", "send DMB 226 0", "hide MAIN",
          "trip 544F4C56414E4445525F54524950 10 1", "navi 1036"},
         2},
        {"back to DMB with the navigation",
         [](FakeServices& ops, Global& g) {
             ops.Running(PeerWindow::kNavi);
             ops.Running(PeerWindow::kDmb);
             g.NoteBackToDmb();
         },
         {"kill-timer 18", "post DMB 217 0", "send DMB 226 0", "front DMB", "foreground DMB",
          "focus DMB", "hide MAIN"},
         0},
        {"remote key, DMB running",
         [](FakeServices& ops, Global& g) {
             ops.Running(PeerWindow::kDmb);
             ops.Running(PeerWindow::kPopup);
             g.NoteDmbByRemote();
         },
         {"kill-timer 18", "copy DMB 196 204", "show DMB", "front DMB", "foreground DMB",
          "send POPUP 5 85"},
         0},
        {"remote key, DMB not running",
         [](FakeServices& ops, Global& g) {
             ops.Running(PeerWindow::kNavi);
             g.NoteDmbByRemote();
         },
         {"kill-timer 18", "launch DMB.exe 0", "sleep 300", "send DMB 226 0"},
         0},
    };
    for (const auto& c : cases) {
        FakeServices ops;
        ipc::SettingsRecord record;
        Global global(ops.Services(), record);
        ops.Running(PeerWindow::kMain);
        c.setUp(ops, global);
        global.TurnOnDMB();
        EXPECT_EQ(ops.Calls(), c.expected) << c.name;
        EXPECT_EQ(record.nDmbLayout, c.layout) << c.name;
        EXPECT_EQ(record.nCurrentScreen, ipc::kScreenDmb) << c.name;
        EXPECT_FALSE(global.BackToDmb()) << c.name;
    }
}

TEST_F(GlobalTest, TurnOnDmbClosesTheMediaPrograms) {
    m_ops.Running(PeerWindow::kMovie);
    m_ops.Running(PeerWindow::kMusic);
    m_ops.Running(PeerWindow::kPhoto);
    m_ops.board.rearCam = 1;
    m_global.TurnOnDMB();
    const Calls tail(m_ops.Calls().end() - 3, m_ops.Calls().end());
    EXPECT_EQ(tail, (Calls{"post MOVIE 0 85", "post MUSIC 1 85", "post PHOTO 86 0"}));
}

// Movie and photo.

TEST_F(GlobalTest, TurnOnMovie) {
    const struct {
        const char* name;
        std::function<void(FakeServices&, ipc::SettingsRecord&)> setUp;
        Calls expected;
    } cases[] = {
        {"fresh from the main menu",
         [](FakeServices&, ipc::SettingsRecord&) {},
         {"launch Movie.exe 1", "sleep 300", "front MOVIE", "foreground MOVIE", "hide MAIN"}},
        {"running, from the settings, DMB up",
         [](FakeServices& ops, ipc::SettingsRecord& r) {
             ops.Running(PeerWindow::kMovie);
             ops.Running(PeerWindow::kSetting);
             ops.Running(PeerWindow::kDmb);
             r.nCurrentScreen = ipc::kScreenSettings;
         },
         {"dmb-close", "timer 18 3000", "sleep 800", "post MOVIE 0 194", "show MOVIE",
          "front MOVIE", "foreground MOVIE", "hide SETTING"}},
        {"rear camera up, from the navigation, others running",
         [](FakeServices& ops, ipc::SettingsRecord& r) {
             ops.Running(PeerWindow::kNavi, false);
             ops.Running(PeerWindow::kPopup);
             ops.Running(PeerWindow::kMusic);
             ops.Running(PeerWindow::kPhoto);
             r.bRearCamOn = 1;
             r.nCurrentScreen = ipc::kScreenNavigation;
         },
         {"launch Movie.exe 1", "sleep 300", "hide MOVIE", "hide NAVI", "post POPUP 5 85",
          "post MUSIC 1 85", "post PHOTO 86 0", "navi 1035", "sleep 1000"}},
    };
    for (const auto& c : cases) {
        FakeServices ops;
        ipc::SettingsRecord record;
        Global global(ops.Services(), record);
        ops.Running(PeerWindow::kMain);
        c.setUp(ops, record);
        global.TurnOnMovie();
        EXPECT_EQ(ops.Calls(), c.expected) << c.name;
        EXPECT_EQ(record.nCurrentScreen, ipc::kScreenMovie) << c.name;
    }
}

TEST_F(GlobalTest, TurnOnMovieStartsANewMovieInsteadOfShowingOneAskedToClose) {
    // The movie of an earlier switch was asked to close but has not handled
    // the request yet; this one never does. Once as the close left the
    // cache, once with its window cached again by a refresh meanwhile.
    for (const bool refreshed : {false, true}) {
        FakeServices ops;
        ipc::SettingsRecord record;
        Global global(ops.Services(), record);
        ops.Running(PeerWindow::kMain);
        ops.Running(PeerWindow::kMovie);
        ops.IgnoresClose(ipc::title::MOVIE);
        global.CloseMovie();
        if (refreshed)
            ops.windows.LookupAll();
        ops.ClearCalls();
        global.TurnOnMovie();
        EXPECT_EQ(ops.Calls(),
                  (Calls{"await-end MOVIE_WINDOW 3000", "end MOVIE_WINDOW", "launch Movie.exe 1",
                         "sleep 300", "front MOVIE", "foreground MOVIE", "hide MAIN"}))
            << "refreshed " << refreshed;
        EXPECT_TRUE(ops.Exists(PeerWindow::kMovie)) << "refreshed " << refreshed;
        EXPECT_EQ(record.nCurrentScreen, ipc::kScreenMovie);

        // The new movie is the one turned on the next time.
        ops.ClearCalls();
        global.TurnOnMovie();
        EXPECT_EQ(ops.Calls(), (Calls{"sleep 800", "post MOVIE 0 194", "show MOVIE", "front MOVIE",
                                      "foreground MOVIE"}))
            << "refreshed " << refreshed;
    }
}

TEST_F(GlobalTest, AStartOfAProgramAskedToCloseWaitsForItToEndFirst) {
    // The program of an earlier switch was asked to close but has not
    // handled the request yet; this one never does. A new instance started
    // meanwhile would give way to it, and shown it would go.
    const struct {
        const char* name;
        PeerWindow window;
        std::function<void(Global&)> close;
        std::function<void(Global&)> start;
        Calls expected;
    } cases[] = {
        {"music",
         PeerWindow::kMusic,
         [](Global& g) { g.CloseMusic(); },
         [](Global& g) { g.RunMusic(); },
         {"await-end MUSIC_WINDOW 3000", "end MUSIC_WINDOW", "launch Music.exe 1", "sleep 500"}},
        {"movie",
         PeerWindow::kMovie,
         [](Global& g) { g.CloseMovie(); },
         [](Global& g) { g.RunMovie(); },
         {"await-end MOVIE_WINDOW 3000", "end MOVIE_WINDOW", "launch Movie.exe 1", "sleep 300"}},
        {"photo",
         PeerWindow::kPhoto,
         [](Global& g) { g.ClosePhoto(); },
         [](Global& g) { g.RunLumipic(); },
         {"await-end PHOTO_WINDOW 3000", "end PHOTO_WINDOW", "launch Lumipic.exe 1", "sleep 300"}},
        {"photo turned on",
         PeerWindow::kPhoto,
         [](Global& g) { g.ClosePhoto(); },
         [](Global& g) { g.TurnOnPhoto(); },
         {"await-end PHOTO_WINDOW 3000", "end PHOTO_WINDOW", "launch Lumipic.exe 1", "sleep 300"}},
        {"AV input",
         PeerWindow::kTelmo,
         [](Global& g) { g.CloseTelmo(); },
         [](Global& g) { g.RunTelmo(); },
         {"await-end TELMO_WINDOW 3000", "end TELMO_WINDOW", "launch Telmo.exe 1", "sleep 300"}},
        {"music asked by a send",
         PeerWindow::kMusic,
         [](Global& g) { g.NoteClosing(PeerWindow::kMusic); },
         [](Global& g) { g.RunMusic(); },
         {"await-end MUSIC_WINDOW 3000", "end MUSIC_WINDOW", "launch Music.exe 1", "sleep 500"}},
    };
    for (const auto& c : cases) {
        // Once as the close left the cache, once with the window cached
        // again by a refresh meanwhile.
        for (const bool refreshed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (refreshed ? ", refreshed" : ""));
            FakeServices ops;
            ipc::SettingsRecord record;
            Global global(ops.Services(), record);
            ops.Running(c.window);
            ops.IgnoresClose(ipc::PeerTitle(c.window));
            c.close(global);
            if (refreshed)
                ops.windows.LookupAll();
            EXPECT_FALSE(global.IsRunning(c.window)) << "closing";
            ops.ClearCalls();
            c.start(global);
            EXPECT_EQ(ops.Calls(), c.expected);
            EXPECT_TRUE(ops.Exists(c.window));
            EXPECT_TRUE(global.IsRunning(c.window)) << "the new one";

            // Started again, the new one is not waited for.
            ops.ClearCalls();
            c.start(global);
            EXPECT_EQ(ops.Count("end " + fakes::Narrow(ipc::PeerTitle(c.window))), 0);
        }
    }
}

TEST_F(GlobalTest, AProgramThatEndsAsAskedOrWasNotRunningIsNotWaitedFor) {
    // Closed as asked: its window is gone by the start.
    m_ops.Running(PeerWindow::kMusic);
    m_global.CloseMusic();
    m_ops.ClearCalls();
    m_global.RunMusic();
    EXPECT_EQ(m_ops.Calls(), (Calls{"launch Music.exe 1", "sleep 500"}));

    // A close request to a program that was not running marks nothing.
    m_ops.ClearCalls();
    m_ops.Running(PeerWindow::kPhoto, false);
    m_ops.IgnoresClose(ipc::title::PHOTO);
    m_global.ClosePhoto();
    m_ops.windows.LookupAll();
    EXPECT_TRUE(m_global.IsRunning(PeerWindow::kPhoto));
}

TEST_F(GlobalTest, TurnOnPhotoStartsItOrBringsItUpAndClosesTheOthers) {
    m_global.TurnOnPhoto();
    EXPECT_EQ(m_ops.Calls(), (Calls{"launch Lumipic.exe 1", "sleep 300"}));
    EXPECT_EQ(m_record.nCurrentScreen, ipc::kScreenMainMenu) << "the photo reports itself";

    m_ops.ClearCalls();
    m_ops.Running(PeerWindow::kMain);
    m_ops.Running(PeerWindow::kSetting);
    m_ops.Running(PeerWindow::kMusic);
    m_ops.Running(PeerWindow::kTelmo);
    m_global.TurnOnPhoto();
    EXPECT_EQ(m_ops.Calls(),
              (Calls{"show PHOTO", "copy PHOTO 196 204", "front PHOTO", "foreground PHOTO",
                     "hide MAIN", "hide SETTING", "post MUSIC 1 85", "telmo 0", "audio 3",
                     "post TELMO 6 85", "post MAIN 33 0", "post SETTING 139 0"}));
    EXPECT_EQ(m_record.nCurrentScreen, ipc::kScreenPhoto);
}

// INFO.txt, the SD lock and the trip program.

TEST_F(GlobalTest, InstalledAndUpgradeVersions) {
    EXPECT_EQ(m_global.ReadVersion(), 0) << "missing";
    EXPECT_EQ(m_global.ReadUpgradeVersion(), 0) << "missing";
    m_ops.AddUnopenableFile(storage::kSystemInfoFile);
    m_ops.AddUnopenableFile(storage::kSdInfoFile);
    EXPECT_EQ(m_global.ReadVersion(), 1);
    EXPECT_EQ(m_global.ReadUpgradeVersion(), 0);
    m_ops.AddFile(storage::kSystemInfoFile, "2.1.x.7\r\n");
    m_ops.AddFile(storage::kSdInfoFile, "garbage\r\n");
    EXPECT_EQ(m_global.ReadVersion(), 1) << "malformed";
    EXPECT_EQ(m_global.ReadUpgradeVersion(), 0) << "malformed";
    m_ops.AddFile(storage::kSystemInfoFile, "2.1.0.7\r\n");
    m_ops.AddFile(storage::kSdInfoFile, "2.1.0.7\r\n");
    EXPECT_EQ(m_global.ReadVersion(), 2107);
    EXPECT_TRUE(m_global.IsUpgradeNewer()) << "equal versions pass";
    m_ops.AddFile(storage::kSdInfoFile, "2.1.0.6\r\n");
    EXPECT_FALSE(m_global.IsUpgradeNewer());
    m_ops.AddFile(storage::kSdInfoFile, "3.0.0.0\r\n");
    EXPECT_TRUE(m_global.IsUpgradeNewer());
}

TEST_F(GlobalTest, UpgradeFolderAndPackageSize) {
    EXPECT_FALSE(m_global.UpgradeFolderPath().has_value());
    EXPECT_EQ(m_ops.Logs().back(), L"\nError opening file\n");
    m_ops.AddFile(storage::kSystemInfoFile, "2.1.0.7\r\nx\r\ny\r\nUp2107\r\n");
    EXPECT_EQ(m_global.UpgradeFolderPath(), std::wstring(L"\\SDMMC DISK\\Up2107"));

    EXPECT_FALSE(m_global.ReadPackageMegabytes().has_value());
    m_ops.AddFile(storage::kSdInfoFile, "2.1.0.7\nx\ny\nUp\n20\n");
    EXPECT_EQ(m_global.ReadPackageMegabytes(), 20);
    m_ops.AddFile(storage::kSdInfoFile, "2.1.0.7\nx\ny\n");
    EXPECT_EQ(m_global.ReadPackageMegabytes(), 0);
}

TEST_F(GlobalTest, SdLockProbe) {
    EXPECT_FALSE(m_global.IsSdLocked());
    m_ops.ReadOnly(storage::kSdRoot);
    EXPECT_TRUE(m_global.IsSdLocked());
    EXPECT_EQ(m_ops.Logs().back(), L"\nSD Card is locked up\n");
}

TEST_F(GlobalTest, StartTripCopiesTheConfiguredFileAndStartsTheProgram) {
    m_global.StartTrip();
    EXPECT_TRUE(m_ops.Calls().empty()) << "no trip program";

    m_ops.AddFile(storage::kTripProgram, "");
    m_ops.AddFile(storage::kTripConfig, "route.dat\r\n");
    m_ops.AddFile(L"\\SDMMC DISK\\Trip\\route.dat", "points");
    m_global.StartTrip();
    EXPECT_EQ(m_ops.Calls(),
              (Calls{"copy \\SDMMC DISK\\Trip\\route.dat \\TEMP\\route.dat", "launch trip.exe"}));
    EXPECT_EQ(m_record.bTripOn, 1);

    m_ops.ClearCalls();
    m_global.StartTrip();
    EXPECT_TRUE(m_ops.Calls().empty()) << "already running";
    EXPECT_EQ(m_ops.Logs().back(), L"Trip exist....\r\n");
}

TEST_F(GlobalTest, StartTripCopiesNothingForANameThatIsNotPlain) {
    m_ops.AddFile(storage::kTripProgram, "");
    m_ops.AddFile(storage::kTripConfig, "..\\..\\DataStorage\\ConfigData.cfg\r\n");
    m_ops.LaunchFails(L"trip.exe");
    m_global.StartTrip();
    EXPECT_TRUE(m_ops.Calls().empty());
    EXPECT_EQ(m_record.bTripOn, 0);
    EXPECT_EQ(m_ops.Logs().back(), L"ExecuteProgram Fail !!\r\n");
}

TEST_F(GlobalTest, TripMenuAndDmbBeside) {
    m_ops.Present(L"TRIP");
    m_ops.Present(L"544F4C56414E4445525F54524950");
    m_global.ShowTripMenu(true);
    m_global.ShowTripMenu(false);
    m_global.TripDmbBeside();
    EXPECT_EQ(m_ops.Calls(), (Calls{"trip Trip 11 1", "trip Trip 11 0",
                                    "trip 544F4C56414E4445525F54524950 10 1"}));
}

} // namespace
} // namespace launcher
