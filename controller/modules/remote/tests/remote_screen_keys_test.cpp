// The remote's screen keys by the current screen, with their guards: the
// navigation or the DMB still starting, a popup in front, the warning
// screen, a write-locked SD card, the navigation present or not.
#include "remote_world.h"

#include "common/storage_paths.h"

#include <gtest/gtest.h>

#include <functional>

namespace remote {
namespace {

using fakes::Calls;
using remote_test::RemoteWorld;
using W = PeerWindow;

constexpr uint32_t kMainMenuTimer = 9;
constexpr uint32_t kNavigationTimer = 8;
constexpr uint32_t kDmbTimer = 10;
constexpr uint32_t kMusicTimer = 11;
constexpr uint32_t kMovieTimer = 12;
constexpr uint32_t kPhotoTimer = 13;
constexpr uint32_t kBackTimer = 15;
// No case leaves the current screen at this value unless it changes none.
constexpr int32_t kUntouched = -1;

struct Case {
    const char* name;
    uint32_t timer;
    std::function<void(RemoteWorld&)> setUp;
    Calls steps;
    Calls ports;
    int32_t screen;
    std::function<void(RemoteWorld&)> check;
};

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RemoteWorld w;
        w.ops.Running(W::kMain);
        w.record.nCurrentScreen = kUntouched;
        if (c.setUp)
            c.setUp(w);
        w.ClearCalls();

        EXPECT_TRUE(w.remote.OnTimer(c.timer));

        EXPECT_EQ(w.ops.Calls(), c.steps);
        EXPECT_EQ(w.ports.Recorded(), c.ports);
        EXPECT_EQ(w.record.nCurrentScreen, c.screen);
        if (c.check)
            c.check(w);
    }
}

void On(RemoteWorld& w, int32_t screen) {
    w.record.nCurrentScreen = screen;
}

// The navigation and the DMB have come to the front since they started.
void Settled(RemoteWorld& w) {
    w.global.NoteNaviFront();
    w.global.NoteDmbFront();
}

TEST(RemoteScreenKeysTest, GuardsDropEveryScreenKey) {
    const std::function<void(RemoteWorld&)> guards[] = {
        [](RemoteWorld& w) { w.Running({W::kNavi}); }, // the navigation still starting
        [](RemoteWorld& w) {                           // a popup in front
            w.Running({W::kPopup});
            w.ops.windows.foreground = W::kPopup;
        },
        [](RemoteWorld& w) { w.Running({W::kDmb}); }, // the DMB still starting
    };
    for (uint32_t timer : {kMainMenuTimer, kNavigationTimer, kDmbTimer, kMusicTimer, kMovieTimer,
                           kPhotoTimer, kBackTimer}) {
        for (const auto& guard : guards) {
            SCOPED_TRACE(timer);
            RemoteWorld w;
            w.record.nCurrentScreen = ipc::kScreenMusic;
            guard(w);
            w.ops.ClearCalls();
            w.remote.OnTimer(timer);
            for (const std::string& call : w.ops.Calls())
                EXPECT_EQ(call.rfind("close", 0), 0u) << "only the quick bar closed: " << call;
            EXPECT_TRUE(w.ports.Recorded().empty());
            EXPECT_EQ(w.record.nCurrentScreen, ipc::kScreenMusic);
        }
    }
}

TEST(RemoteScreenKeysTest, AGuardIsClearOnceTheProgramCameToTheFront) {
    RemoteWorld w;
    w.Running({W::kMain, W::kNavi, W::kDmb, W::kPopup});
    Settled(w);
    w.record.nCurrentScreen = ipc::kScreenMusic;
    w.remote.OnTimer(kMainMenuTimer);
    EXPECT_EQ(w.record.nCurrentScreen, ipc::kScreenMainMenu) << "a popup behind does not guard";
}

TEST(RemoteScreenKeysTest, MainMenu) {
    RunCases({
        {"from the music",
         kMainMenuTimer,
         [](RemoteWorld& w) {
             w.Running({W::kMusic});
             On(w, ipc::kScreenMusic);
         },
         {"show MAIN", "front MAIN", "hide SETTING", "hide MUSIC"},
         {},
         ipc::kScreenMainMenu},
        {"on the main menu nothing happens",
         kMainMenuTimer,
         [](RemoteWorld& w) { On(w, ipc::kScreenMainMenu); },
         {},
         {},
         ipc::kScreenMainMenu},
        {"with the navigation and the DMB: both put away behind the main menu",
         kMainMenuTimer,
         [](RemoteWorld& w) {
             w.Running({W::kNavi, W::kDmb, W::kTelmo});
             Settled(w);
             On(w, ipc::kScreenDmb);
         },
         {"hide DMB", "hide SETTING", "telmo 0", "audio 3", "post TELMO 6 85", "navi 1038",
          "lower NAVI", "show MAIN", "front MAIN"},
         {},
         ipc::kScreenMainMenu},
        {"with the navigation only: it goes behind",
         kMainMenuTimer,
         [](RemoteWorld& w) {
             w.Running({W::kNavi});
             Settled(w);
             On(w, ipc::kScreenNavigation);
         },
         {"show MAIN", "front MAIN", "hide SETTING", "lower NAVI"},
         {},
         ipc::kScreenMainMenu},
    });
}

TEST(RemoteScreenKeysTest, Music) {
    RunCases({
        {"from the main menu: the music program starts in front",
         kMusicTimer,
         [](RemoteWorld& w) { On(w, ipc::kScreenMainMenu); },
         {"launch Music.exe 1", "sleep 500", "show MUSIC", "front MUSIC", "hide MAIN",
          "hide SETTING", "post MAIN 33 0", "post SETTING 139 0"},
         {},
         ipc::kScreenMusic},
        {"from a movie: paused, then closed; the popup too",
         kMusicTimer,
         [](RemoteWorld& w) {
             w.Running({W::kMusic, W::kMovie, W::kPopup});
             On(w, ipc::kScreenMovie);
         },
         {"self 3 177", "show MUSIC", "front MUSIC", "hide MAIN", "hide SETTING", "post MOVIE 0 85",
          "send POPUP 5 85", "post MAIN 33 0", "post SETTING 139 0"},
         {},
         ipc::kScreenMusic},
    });
}

TEST(RemoteScreenKeysTest, Movie) {
    RunCases({
        {"with the warning screen: the warning before video",
         kMovieTimer,
         [](RemoteWorld& w) {
             w.Running({W::kMusic});
             w.record.bWarnScreen = 1;
             On(w, ipc::kScreenMainMenu);
         },
         {"self 2 147", "launch Popup.exe 14", "sleep 500", "sleep 100", "front POPUP",
          "foreground POPUP", "hide MAIN", "hide SETTING", "post MUSIC 1 85", "post MAIN 33 0",
          "post SETTING 139 0"},
         {},
         ipc::kScreenPopup},
        {"the warning screen does not stop a movie from the settings",
         kMovieTimer,
         [](RemoteWorld& w) {
             w.Running({W::kMovie});
             w.record.bWarnScreen = 1;
             On(w, ipc::kScreenSettings);
         },
         {"show MOVIE", "front MOVIE", "hide MAIN", "hide SETTING", "post MAIN 33 0",
          "post SETTING 139 0"},
         {},
         ipc::kScreenMovie},
    });
}

TEST(RemoteScreenKeysTest, Photo) {
    RunCases({
        {"the photo viewer starts; music and movie paused",
         kPhotoTimer,
         [](RemoteWorld& w) {
             w.Running({W::kMusic, W::kMovie});
         },
         {"self 2 147", "self 3 177", "launch Lumipic.exe 1", "sleep 300"},
         {},
         kUntouched},
    });
}

TEST(RemoteScreenKeysTest, Dmb) {
    RunCases({
        {"with the warning screen: the warning, and the DMB pending for its answer",
         kDmbTimer,
         [](RemoteWorld& w) {
             w.record.bWarnScreen = 1;
             On(w, ipc::kScreenMainMenu);
         },
         {"launch Popup.exe 13", "sleep 500", "sleep 100", "front POPUP", "foreground POPUP",
          "hide MAIN", "hide SETTING", "post MAIN 33 0", "post SETTING 139 0"},
         {},
         ipc::kScreenPopup,
         [](RemoteWorld& w) {
             EXPECT_TRUE(w.global.DmbByRemote());
             EXPECT_TRUE(w.global.DmbWarning());
         }},
        {"without the warning: the DMB starts full screen",
         kDmbTimer,
         [](RemoteWorld& w) { On(w, ipc::kScreenMainMenu); },
         {"launch DMB.exe 0", "sleep 300", "show DMB", "front DMB", "foreground DMB", "hide MAIN",
          "hide SETTING", "post MAIN 33 0", "post SETTING 139 0"},
         {},
         ipc::kScreenDmb,
         [](RemoteWorld& w) { EXPECT_TRUE(w.global.DmbByRemote()); }},
        {"a running DMB comes to the normal layout; the players close",
         kDmbTimer,
         [](RemoteWorld& w) {
             w.Running({W::kDmb, W::kMusic});
             Settled(w);
             w.record.nDmbLayout = 2;
             On(w, ipc::kScreenMusic);
         },
         {"self 2 147", "copy DMB 199 204", "send DMB 226 0", "show DMB", "front DMB",
          "foreground DMB", "hide MAIN", "hide SETTING", "post MUSIC 1 85", "post MAIN 33 0",
          "post SETTING 139 0"},
         {},
         ipc::kScreenDmb,
         [](RemoteWorld& w) {
             EXPECT_EQ(w.record.nDmbLayout, 0);
             EXPECT_FALSE(w.global.DmbByRemote());
         }},
    });
}

TEST(RemoteScreenKeysTest, NavigationRunning) {
    RunCases({
        {"the navigation comes up alone",
         kNavigationTimer,
         [](RemoteWorld& w) {
             w.Running({W::kNavi, W::kMusic});
             Settled(w);
             On(w, ipc::kScreenMusic);
         },
         {"navi 1038", "show NAVI", "hide MAIN", "hide MUSIC", "hide SETTING"},
         {},
         ipc::kScreenNavigation},
        {"over the AV input, which closes",
         kNavigationTimer,
         [](RemoteWorld& w) {
             w.Running({W::kNavi, W::kTelmo});
             Settled(w);
             On(w, ipc::kScreenTelmo);
         },
         {"navi 1038", "show NAVI", "hide MAIN", "hide SETTING", "telmo 0", "audio 3",
          "post TELMO 6 85"},
         {},
         ipc::kScreenNavigation},
    });
}

TEST(RemoteScreenKeysTest, NavigationNotRunning) {
    const auto locked = [](RemoteWorld& w) {
        w.record.bSdPresent = 1;
        w.record.bSdLocked = 1;
    };
    RunCases({
        {"a locked SD card on the movie screen: popup 18, the movie closed",
         kNavigationTimer,
         [locked](RemoteWorld& w) {
             locked(w);
             w.Running({W::kMovie});
             On(w, ipc::kScreenMovie);
         },
         {"launch Popup.exe 18", "sleep 500", "hide MAIN", "post MOVIE 0 85"},
         {},
         ipc::kScreenPopup},
        {"a locked SD card on the DMB screen: popup 21",
         kNavigationTimer,
         [locked](RemoteWorld& w) {
             locked(w);
             On(w, ipc::kScreenDmb);
         },
         {"launch Popup.exe 21", "sleep 500", "hide MAIN"},
         {},
         ipc::kScreenPopup},
        {"no navigation on the card, from the main menu: popup 0, the screen stays",
         kNavigationTimer,
         [](RemoteWorld& w) { On(w, ipc::kScreenMainMenu); },
         {"launch Popup.exe 0", "sleep 500", "hide MAIN"},
         {},
         ipc::kScreenMainMenu},
        {"no navigation, from the music: popup 3, the music hidden",
         kNavigationTimer,
         [](RemoteWorld& w) {
             w.Running({W::kMusic});
             On(w, ipc::kScreenMusic);
         },
         {"launch Popup.exe 3", "sleep 500", "hide MUSIC"},
         {},
         ipc::kScreenMusic},
        {"no navigation, from the AV input: switched off, popup 0, closed",
         kNavigationTimer,
         [](RemoteWorld& w) {
             w.Running({W::kTelmo});
             On(w, ipc::kScreenTelmo);
         },
         {"telmo 0", "audio 3", "launch Popup.exe 0", "sleep 500", "post TELMO 6 85"},
         {},
         ipc::kScreenTelmo,
         [](RemoteWorld& w) { EXPECT_FALSE(w.ops.Cached(W::kTelmo)); }},
        {"a locked card on the AV input leaves it open",
         kNavigationTimer,
         [locked](RemoteWorld& w) {
             locked(w);
             w.Running({W::kTelmo});
             On(w, ipc::kScreenTelmo);
         },
         {"telmo 0", "audio 3", "launch Popup.exe 16", "sleep 500", "hide MAIN"},
         {},
         ipc::kScreenPopup,
         [](RemoteWorld& w) { EXPECT_TRUE(w.ops.Cached(W::kTelmo)); }},
        {"on the popup screen: nothing but the state",
         kNavigationTimer,
         [](RemoteWorld& w) { On(w, ipc::kScreenPopup); },
         {},
         {},
         ipc::kScreenNavigation},
    });
}

TEST(RemoteScreenKeysTest, NavigationStartsFromTheDmbOverIt) {
    RemoteWorld w;
    w.ops.Running(W::kMain);
    w.ops.AddFile(L"\\SDMMC DISK\\Routima_Qarvi\\Bin\\Qarvi_DMU.exe", "MZ");
    w.Running({W::kDmb});
    Settled(w);
    On(w, ipc::kScreenDmb);
    w.ops.ClearCalls();

    w.remote.OnTimer(kNavigationTimer);

    EXPECT_EQ(w.record.nCurrentScreen, ipc::kScreenNavigation);
    EXPECT_TRUE(w.global.PendingHide()) << "the navigation link shows it alone once in front";
    EXPECT_EQ(w.ops.Count("launch Qarvi_DMU.exe 1"), 1);
    EXPECT_EQ(w.ops.Count("front NAVI"), 1);
    EXPECT_EQ(w.ops.Calls().back(), "hide DMB");
}

TEST(RemoteScreenKeysTest, Back) {
    RunCases({
        {"from the music to the main menu",
         kBackTimer,
         [](RemoteWorld& w) {
             w.Running({W::kMusic});
             On(w, ipc::kScreenMusic);
         },
         {"post MUSIC 1 85", "telmo 0", "audio 3", "show MAIN"},
         {},
         ipc::kScreenMainMenu},
        {"from the settings to the navigation",
         kBackTimer,
         [](RemoteWorld& w) {
             w.Running({W::kNavi});
             Settled(w);
             On(w, ipc::kScreenSettings);
         },
         {"hide SETTING", "post SETTING 139 0", "telmo 0", "audio 3", "navi 1038", "raise NAVI",
          "foreground NAVI"},
         {},
         ipc::kScreenNavigation},
        {"from the DMB: the switch table closes it",
         kBackTimer,
         [](RemoteWorld& w) {
             w.Running({W::kDmb});
             Settled(w);
             On(w, ipc::kScreenDmb);
         },
         {"post-self 208 0"},
         {},
         ipc::kScreenDmb},
        {"on the main menu nothing",
         kBackTimer,
         [](RemoteWorld& w) { On(w, ipc::kScreenMainMenu); },
         {},
         {},
         ipc::kScreenMainMenu},
    });
}

} // namespace
} // namespace remote
