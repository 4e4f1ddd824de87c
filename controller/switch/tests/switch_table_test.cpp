// The screen-switch table against the recorder: for each code, with the
// settings and the programs each case sets up, the steps in order and the
// current screen it leaves. The main menu and the settings program run in
// every case, as they do from boot.
#include "switch/switch_table.h"

#include "fake_services.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/window_titles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace screen_switch {
namespace {

using launcher::Global;
using controller::PeerWindow;
using fakes::FakeServices;
using Calls = std::vector<std::string>;
namespace g2c = ipc::gui_to_controller;

Calls operator+(Calls a, const Calls& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Steps that recur inside the cases' sequences.
const Calls kRunMusic{"launch Music.exe 1", "sleep 500"};
const Calls kRunMovie{"launch Movie.exe 1", "sleep 300"};
const Calls kRunPhoto{"launch Lumipic.exe 1", "sleep 300"};
const Calls kCloseDmb{"dmb-close", "timer 18 3000"};
const Calls kTurnOnDmbFresh{"kill-timer 18", "launch DMB.exe 1", "sleep 500", "send DMB 226 0"};
const Calls kStartNavi{"launch QarviFakeLogo.exe", "sleep 200", "launch Qarvi_DMU.exe 1"};
const Calls kNaviStarted{"timer 119 4000", "sleep 1000"};

Calls Popup(int kind) {
    return {"launch Popup.exe " + std::to_string(kind), "sleep 500"};
}

struct World {
    FakeServices& ops;
    ipc::SettingsRecord& record;
    Global& global;

    World& Running(std::initializer_list<PeerWindow> ids) {
        for (PeerWindow id : ids)
            ops.Running(id);
        return *this;
    }
    World& Warn() {
        record.bWarnScreen = 1;
        return *this;
    }
    World& Locked() {
        record.bSdPresent = 1;
        record.bSdLocked = 1;
        return *this;
    }
    World& NaviInstalled() {
        ops.AddFile(launcher::program::kNavi.image, "");
        return *this;
    }
    World& State(int32_t screen) {
        record.nCurrentScreen = screen;
        return *this;
    }
};

struct Case {
    const char* name;
    uint32_t code;
    std::function<void(World&)> setUp;
    Calls expected;
    int32_t state;
    std::function<void(World&)> check;
};

using W = PeerWindow;

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases =
        {
            // From the main menu.
            {"main to navi, SD locked: notice after 2.5 s, a running movie closes",
             g2c::MAINSCREEN_TO_NAVIGATION, [](World& s) { s.Locked().Running({W::kMovie}); },
             Calls{"sleep 2500"} + Popup(16) + Calls{"hide MAIN", "post MOVIE 0 85"}, 6},
            {"main to navi, not installed", g2c::MAINSCREEN_TO_NAVIGATION, [](World&) {},
             Calls{"sleep 2500"} + Popup(0) + Calls{"hide MAIN"}, 6},
            {"main to navi, started", g2c::MAINSCREEN_TO_NAVIGATION,
             [](World& s) { s.NaviInstalled(); },
             kStartNavi + kNaviStarted + Calls{"navi 1038", "front NAVI", "hide MAIN"}, 9},
            {"main to navi, running over the DMB",
             g2c::MAINSCREEN_TO_NAVIGATION,
             [](World& s) {
                 s.Running({W::kNavi, W::kDmb});
             },
             {"navi 1038", "front NAVI", "hide DMB", "hide MAIN"},
             9},
            {"main to DMB, warning: popup 13, no DMB", g2c::MAINSCREEN_TO_DMB,
             [](World& s) {
                 s.Warn().Running({W::kMusic, W::kMovie, W::kNavi});
             },
             Calls{"self 2 147", "self 3 177"} + Popup(13) +
                 Calls{"front POPUP", "hide MAIN", "hide NAVI"},
             6,
             [](World& s) {
                 EXPECT_FALSE(s.ops.Exists(W::kDmb));
                 EXPECT_TRUE(s.global.DmbWarning());
             }},
            {"main to DMB", g2c::MAINSCREEN_TO_DMB, [](World&) {}, kTurnOnDmbFresh, 8},
            {"main to DMB clears the back-to-DMB flag",
             g2c::MAINSCREEN_TO_DMB,
             [](World& s) {
                 s.Running({W::kDmb});
                 s.global.NoteBackToDmb();
             },
             {"kill-timer 18", "sleep 1500", "copy DMB 199 204", "front DMB", "foreground DMB",
              "hide MAIN"},
             8},
            {"main to movie, warning", g2c::MAINSCREEN_TO_MOVIE,
             [](World& s) {
                 s.Warn().Running({W::kMusic, W::kDmb});
             },
             Calls{"self 2 147"} + kCloseDmb + Popup(14) +
                 Calls{"sleep 100", "front POPUP", "foreground POPUP", "hide MAIN",
                       "post MAIN 33 0"},
             6},
            {"main to movie", g2c::MAINSCREEN_TO_MOVIE, [](World&) {},
             kRunMovie + Calls{"front MOVIE", "foreground MOVIE", "hide MAIN", "post MAIN 33 0"},
             2},
            {"main to music, started; movie, photo and DMB closed", g2c::MAINSCREEN_TO_MUSIC,
             [](World& s) {
                 s.Running({W::kMovie, W::kPhoto, W::kDmb});
             },
             Calls{"self 3 177"} + kRunMusic + kCloseDmb +
                 Calls{"show MUSIC", "front MUSIC", "hide MAIN", "post MOVIE 0 85",
                       "post PHOTO 86 0", "post MAIN 33 0"},
             3},
            {"main to music, hidden music is shown, not started again",
             g2c::MAINSCREEN_TO_MUSIC,
             [](World& s) { s.Running({W::kMusic}); },
             {"show MUSIC", "front MUSIC", "hide MAIN", "post MAIN 33 0"},
             3},
            {"main to photo, started", g2c::MAINSCREEN_TO_PHOTO,
             [](World& s) {
                 s.Running({W::kMusic, W::kDmb});
             },
             Calls{"self 2 147"} + kCloseDmb + kRunPhoto, 0},
            {"main to photo, running",
             g2c::MAINSCREEN_TO_PHOTO,
             [](World& s) { s.Running({W::kPhoto}); },
             {"show PHOTO", "copy PHOTO 196 204", "front PHOTO", "foreground PHOTO", "hide MAIN",
              "hide SETTING", "post MAIN 33 0", "post SETTING 139 0"},
             4},
            {"main to settings",
             g2c::MAINSCREEN_TO_SETTING,
             [](World& s) {
                 s.Running({W::kMovie, W::kMusic});
                 s.global.SetSettingReturn(8);
             },
             {"copy SETTING 196 204", "front SETTING", "hide MAIN", "hide MOVIE", "hide MUSIC"},
             1,
             [](World& s) { EXPECT_EQ(s.global.SettingReturn(), 0); }},
            {"main to AV input", g2c::MAINSCREEN_TO_TELMO,
             [](World& s) {
                 s.Running({W::kMusic, W::kMovie, W::kPhoto, W::kNavi, W::kDmb});
             },
             Calls{"self 2 147", "self 3 177"} + kCloseDmb +
                 Calls{"hide NAVI", "audio 11", "launch Telmo.exe 1", "sleep 300",
                       "hide MAIN", "send MOVIE 0 85", "send MUSIC 1 85", "send PHOTO 86 0"},
             5},

            // From the movie.
            {"movie to navi, SD locked: the main menu's notice", g2c::MOVIE_TO_NAVIGATION,
             [](World& s) { s.Locked().Running({W::kMovie}).State(2); },
             Popup(16) + Calls{"hide MAIN", "post MOVIE 0 85"}, 6},
            {"movie to navi, started; the state stays", g2c::MOVIE_TO_NAVIGATION,
             [](World& s) { s.NaviInstalled().Running({W::kMovie}).State(2); },
             kStartNavi + Calls{"post MOVIE 0 85"} + kNaviStarted +
                 Calls{"navi 1038", "raise NAVI", "foreground NAVI", "front NAVI"},
             2},
            {"movie to navi, not installed: the main menu's notice", g2c::MOVIE_TO_NAVIGATION,
             [](World& s) { s.Running({W::kMovie}).State(2); },
             Popup(0) + Calls{"hide MOVIE", "post MOVIE 0 85"}, 2},
            {"movie to DMB, warning, stale DMB closed", g2c::MOVIE_TO_DMB,
             [](World& s) {
                 s.Warn().Running({W::kMovie, W::kDmb}).State(2);
             },
             kCloseDmb + Calls{"self 3 177", "post MOVIE 0 85"} + Popup(13) + Calls{"front POPUP"},
             6},
            {"movie to DMB", g2c::MOVIE_TO_DMB, [](World& s) { s.Running({W::kMovie}).State(2); },
             Calls{"self 3 177"} + kTurnOnDmbFresh + Calls{"post MOVIE 0 85"}, 8},
            {"movie to main",
             g2c::MOVIE_TO_MAINSCREEN,
             [](World& s) { s.Running({W::kMovie}).State(2); },
             {"show MAIN", "hide MOVIE"},
             0,
             [](World& s) { EXPECT_TRUE(s.ops.Cached(W::kMovie)); }},
            {"movie to music", g2c::MOVIE_TO_MUSIC,
             [](World& s) { s.Running({W::kMovie}).State(2); },
             Calls{"self 3 178"} + kRunMusic + Calls{"front MUSIC", "post MOVIE 0 85"}, 3},
            {"movie to photo", g2c::MOVIE_TO_PHOTO,
             [](World& s) { s.Running({W::kMovie}).State(2); },
             Calls{"self 3 178"} + kRunPhoto + Calls{"front PHOTO", "post MOVIE 0 85"}, 4},
            {"movie to settings",
             g2c::MOVIE_TO_SETTING,
             [](World& s) { s.Running({W::kMovie}).State(2); },
             {"copy SETTING 196 204", "front SETTING", "hide MOVIE"},
             1,
             [](World& s) { EXPECT_EQ(s.global.SettingReturn(), 2); }},

            // From the music.
            {"music to navi, SD locked", g2c::MUSIC_TO_NAVIGATION,
             [](World& s) { s.Locked().Running({W::kMusic}).State(3); },
             Popup(19) + Calls{"hide MAIN"}, 6},
            {"music to navi, running; a movie closes",
             g2c::MUSIC_TO_NAVIGATION,
             [](World& s) {
                 s.Running({W::kMusic, W::kNavi, W::kMovie}).State(3);
             },
             {"navi 1038", "raise NAVI", "foreground NAVI", "front NAVI", "hide MUSIC",
              "post MOVIE 0 85"},
             9},
            {"music to navi, not installed", g2c::MUSIC_TO_NAVIGATION,
             [](World& s) { s.Running({W::kMusic}).State(3); }, Popup(3) + Calls{"hide MUSIC"}, 3},
            {"music to DMB, warning", g2c::MUSIC_TO_DMB,
             [](World& s) { s.Warn().Running({W::kMusic}).State(3); },
             Calls{"self 2 147"} + Popup(13) + Calls{"front POPUP", "sleep 100", "post MUSIC 1 85"},
             6},
            {"music to DMB, stale DMB closed first", g2c::MUSIC_TO_DMB,
             [](World& s) {
                 s.Running({W::kMusic, W::kDmb}).State(3);
             },
             kCloseDmb + Calls{"self 2 147"} + kTurnOnDmbFresh + Calls{"post MUSIC 1 85"}, 8},
            {"music to main: the music keeps running hidden",
             g2c::MUSIC_TO_MAINSCREEN,
             [](World& s) { s.Running({W::kMusic}).State(3); },
             {"front MAIN", "hide MUSIC"},
             0,
             [](World& s) {
                 EXPECT_TRUE(s.ops.Cached(W::kMusic));
                 EXPECT_FALSE(s.ops.Visible(W::kMusic));
             }},
            {"music to movie, warning", g2c::MUSIC_TO_MOVIE,
             [](World& s) { s.Warn().Running({W::kMusic}).State(3); },
             Calls{"self 2 148"} + Popup(14) + Calls{"sleep 100", "post MUSIC 1 85"}, 6},
            {"music to movie", g2c::MUSIC_TO_MOVIE,
             [](World& s) { s.Running({W::kMusic}).State(3); },
             Calls{"self 2 148"} + kRunMovie +
                 Calls{"front MOVIE", "foreground MOVIE", "post MUSIC 1 85"},
             2},
            {"music to settings",
             g2c::MUSIC_TO_SETTING,
             [](World& s) { s.Running({W::kMusic}).State(3); },
             {"copy SETTING 196 204", "front SETTING", "hide MUSIC"},
             1,
             [](World& s) { EXPECT_EQ(s.global.SettingReturn(), 3); }},
            {"music to photo", g2c::MUSIC_TO_PHOTO,
             [](World& s) { s.Running({W::kMusic}).State(3); },
             Calls{"self 2 148"} + kRunPhoto + Calls{"sleep 100", "post MUSIC 1 85"}, 4},

            // From the AV input and the photo viewer.
            {"AV input to main",
             g2c::TELMO_TO_MAINSCREEN,
             [](World& s) { s.Running({W::kTelmo}).State(5); },
             {"telmo 0", "audio 3", "show MAIN", "post TELMO 6 85"},
             0,
             [](World& s) { EXPECT_FALSE(s.ops.Cached(W::kTelmo)); }},
            {"photo to navi, SD locked", g2c::PHOTO_TO_NAVIGATION,
             [](World& s) { s.Locked().Running({W::kPhoto}).State(4); },
             Popup(20) + Calls{"hide MAIN"}, 6},
            {"photo to navi, running",
             g2c::PHOTO_TO_NAVIGATION,
             [](World& s) {
                 s.Running({W::kPhoto, W::kNavi}).State(4);
             },
             {"front NAVI", "hide PHOTO"},
             9},
            {"photo to navi, not installed", g2c::PHOTO_TO_NAVIGATION,
             [](World& s) { s.Running({W::kPhoto}).State(4); }, Popup(4) + Calls{"hide PHOTO"}, 4},
            {"photo to DMB, warning", g2c::PHOTO_TO_DMB,
             [](World& s) { s.Warn().Running({W::kPhoto}).State(4); },
             Popup(13) + Calls{"front POPUP", "sleep 100", "front POPUP", "post PHOTO 86 0"}, 6},
            {"photo to DMB, stale DMB closed first", g2c::PHOTO_TO_DMB,
             [](World& s) {
                 s.Running({W::kPhoto, W::kDmb}).State(4);
             },
             kCloseDmb + kTurnOnDmbFresh + Calls{"post PHOTO 86 0"}, 8},
            {"photo to main",
             g2c::PHOTO_TO_MAINSCREEN,
             [](World& s) { s.Running({W::kPhoto}).State(4); },
             {"front MAIN", "hide PHOTO"},
             0},
            {"photo to movie, warning", g2c::PHOTO_TO_MOVIE,
             [](World& s) { s.Warn().Running({W::kPhoto}).State(4); },
             Popup(14) + Calls{"sleep 100", "front POPUP", "post PHOTO 86 0"}, 6},
            {"photo to movie", g2c::PHOTO_TO_MOVIE,
             [](World& s) { s.Running({W::kPhoto}).State(4); },
             kRunMovie + Calls{"front MOVIE", "foreground MOVIE", "post PHOTO 86 0"}, 2},
            {"photo to music", g2c::PHOTO_TO_MUSIC,
             [](World& s) { s.Running({W::kPhoto}).State(4); },
             kRunMusic + Calls{"front MUSIC", "post PHOTO 86 0"}, 3},

            // From the DMB.
            {"DMB close beside the navigation, layout 0: main stays, navigation in front",
             g2c::DMB_GUI_CLOSE,
             [](World& s) {
                 s.Running({W::kDmb, W::kNavi}).State(8);
                 s.record.nDmbLayout = 0;
             },
             Calls{"navi 1038", "navi 1325", "raise NAVI", "foreground NAVI"} + kCloseDmb +
                 Calls{"timer 2 300000"},
             9, [](World& s) { EXPECT_TRUE(s.ops.Visible(W::kMain)); }},
            {"DMB close beside the navigation, split layout", g2c::DMB_GUI_CLOSE,
             [](World& s) {
                 s.Running({W::kDmb, W::kNavi}).State(8);
                 s.record.nDmbLayout = 2;
             },
             Calls{"hide MAIN", "navi 1038", "navi 1325", "raise NAVI", "foreground NAVI"} +
                 kCloseDmb + Calls{"timer 2 300000"},
             9},
            {"DMB close to the main menu", g2c::DMB_GUI_CLOSE,
             [](World& s) { s.Running({W::kDmb}).State(8); },
             Calls{"front MAIN", "behind MAIN DMB"} + kCloseDmb + Calls{"timer 2 300000"}, 0},
            {"DMB to main",
             g2c::DMB_TO_MAINSCREEN,
             [](World& s) { s.Running({W::kDmb}).State(8); },
             {"front MAIN", "hide DMB"},
             0},
            {"DMB to navi, SD locked", g2c::DMB_TO_NAVIGATION,
             [](World& s) {
                 s.Locked().Running({W::kDmb, W::kMovie}).State(8);
             },
             Popup(21) + Calls{"hide MAIN", "post MOVIE 0 85"}, 6},
            {"DMB to navi, running: the DMB goes beside it",
             g2c::DMB_TO_NAVIGATION,
             [](World& s) {
                 s.Running({W::kDmb, W::kNavi}).State(8);
                 s.ops.Present(ipc::title::TRIP_CONTROL);
             },
             {"raise NAVI", "foreground NAVI", "send DMB 226 0", "send DMB 218 0",
              "trip 544F4C56414E4445525F54524950 10 1", "navi 1036", "navi 1325"},
             8,
             [](World& s) { EXPECT_EQ(s.record.nDmbLayout, 2); }},
            {"DMB to navi, started", g2c::DMB_TO_NAVIGATION,
             [](World& s) { s.NaviInstalled().Running({W::kDmb}).State(8); },
             kStartNavi + kNaviStarted, 8},
            {"DMB to navi, not installed", g2c::DMB_TO_NAVIGATION,
             [](World& s) { s.Running({W::kDmb}).State(8); }, Popup(5) + Calls{"hide DMB"}, 8},
            {"DMB to music", g2c::DMB_TO_MUSIC,
             [](World& s) {
                 s.Running({W::kDmb, W::kNavi}).State(8);
             },
             Calls{"lower NAVI"} + kCloseDmb + kRunMusic + Calls{"front MUSIC", "foreground MUSIC"},
             3},
            {"DMB to movie, warning", g2c::DMB_TO_MOVIE,
             [](World& s) {
                 s.Warn().Running({W::kDmb, W::kNavi}).State(8);
             },
             Calls{"hide NAVI"} + kCloseDmb + Popup(14) + Calls{"front POPUP", "foreground POPUP"},
             6},
            {"DMB to movie: the navigation closes", g2c::DMB_TO_MOVIE,
             [](World& s) { s.Running({W::kDmb, W::kNavi}).State(8); },
             Calls{"hide NAVI"} + kCloseDmb + kRunMovie +
                 Calls{"front MOVIE", "foreground MOVIE", "navi 1035", "sleep 1000"},
             2},
            {"DMB to photo", g2c::DMB_TO_PHOTO,
             [](World& s) { s.Running({W::kDmb, W::kNavi}).State(8); },
             kCloseDmb + kRunPhoto + Calls{"foreground PHOTO", "hide NAVI"}, 4},
            {"DMB to settings",
             g2c::DMB_TO_SETTING,
             [](World& s) { s.Running({W::kDmb}).State(8); },
             {"copy SETTING 196 204", "front SETTING", "hide DMB"},
             1,
             [](World& s) { EXPECT_EQ(s.global.SettingReturn(), 8); }},

            // From the quick bar and the upgrade viewer.
            {"quick bar to main",
             g2c::QUICK_MENU_TO_MAINSCREEN,
             [](World& s) { s.Running({W::kNavi, W::kDmb}).State(9); },
             {"front MAIN", "hide NAVI", "hide DMB"},
             0},
            {"quick bar to DMB, warning", g2c::QUICK_MENU_TO_DMB,
             [](World& s) { s.Warn().Running({W::kMovie, W::kMusic}).State(9); },
             Calls{"self 3 177", "self 2 147"} + Popup(13) + Calls{"front POPUP"}, 6},
            {"quick bar to DMB", g2c::QUICK_MENU_TO_DMB, [](World& s) { s.State(9); },
             kTurnOnDmbFresh, 8},
            {"quick bar to music, running; the others close", g2c::QUICK_MENU_TO_MUSIC,
             [](World& s) {
                 s.Running({W::kMusic, W::kMovie, W::kPhoto, W::kDmb, W::kNavi}).State(9);
             },
             Calls{"self 3 177", "show MUSIC", "front MUSIC", "hide NAVI", "post MOVIE 0 85",
                   "post PHOTO 86 0", "send DMB 227 0"} +
                 kCloseDmb,
             3},
            {"quick bar to music, started", g2c::QUICK_MENU_TO_MUSIC, [](World& s) { s.State(9); },
             kRunMusic + Calls{"front MUSIC"}, 3},
            {"quick bar to movie, warning", g2c::QUICK_MENU_TO_MOVIE,
             [](World& s) { s.Warn().Running({W::kMusic, W::kDmb}).State(9); },
             Calls{"self 2 147"} + kCloseDmb + Popup(14) + Calls{"front POPUP", "foreground POPUP"},
             6},
            {"quick bar to movie over the navigation", g2c::QUICK_MENU_TO_MOVIE,
             [](World& s) { s.Running({W::kNavi}).State(9); },
             kRunMovie +
                 Calls{"front MOVIE", "foreground MOVIE", "hide NAVI", "navi 1035", "sleep 1000"},
             2},
            {"quick bar to photo", g2c::QUICK_MENU_TO_PHOTO,
             [](World& s) { s.Running({W::kMovie, W::kNavi}).State(9); },
             Calls{"self 3 177"} + kRunPhoto + Calls{"sleep 100", "front PHOTO", "hide NAVI"}, 4},
            {"upgrade failed", g2c::UPGRADE_GUI_FAIL,
             [](World& s) { s.Running({W::kUpgrade}).State(6); },
             Popup(11) + Calls{"front POPUP", "close UPGRADE"}, 6},

            // From the settings program.
            {"settings to navi, SD locked", g2c::SETTING_TO_NAVIGATION,
             [](World& s) { s.Locked().State(1); }, Popup(17) + Calls{"hide MAIN"}, 6},
            {"settings to navi, running; the state stays",
             g2c::SETTING_TO_NAVIGATION,
             [](World& s) { s.Running({W::kNavi}).State(1); },
             {"navi 1038", "navi 1325", "sleep 500", "front NAVI", "hide SETTING",
              "post SETTING 139 0"},
             1},
            {"settings to navi, not installed", g2c::SETTING_TO_NAVIGATION,
             [](World& s) { s.State(1); }, Popup(1) + Calls{"hide SETTING"}, 1},
            {"settings to photo", g2c::SETTING_TO_PHOTO,
             [](World& s) { s.Running({W::kMusic}).State(1); }, Calls{"self 2 147"} + kRunPhoto, 1},
            {"settings to DMB, warning", g2c::SETTING_TO_DMB, [](World& s) { s.Warn().State(1); },
             Popup(13) + Calls{"front POPUP", "sleep 100", "hide SETTING", "post SETTING 139 0"},
             6},
            {"settings to DMB beside the navigation",
             g2c::SETTING_TO_DMB,
             [](World& s) {
                 s.Running({W::kNavi, W::kDmb}).State(1);
             },
             {"navi 1038", "raise NAVI", "foreground NAVI", "front NAVI", "foreground NAVI",
              "hide MAIN", "copy DMB 199 204", "send DMB 218 0", "front DMB", "send DMB 226 0",
              "hide MAIN", "navi 1036", "hide SETTING", "post SETTING 139 0"},
             8,
             [](World& s) { EXPECT_EQ(s.record.nDmbLayout, 2); }},
            {"settings to DMB, hidden DMB shown",
             g2c::SETTING_TO_DMB,
             [](World& s) { s.Running({W::kDmb}).State(1); },
             {"hide MAIN", "copy DMB 199 204", "show DMB", "hide SETTING", "post SETTING 139 0"},
             8},
            {"settings to DMB, started", g2c::SETTING_TO_DMB, [](World& s) { s.State(1); },
             kTurnOnDmbFresh + Calls{"hide SETTING", "post SETTING 139 0"}, 8},
            {"settings back to DMB, warning and no DMB", g2c::SETTING_BACK_TO_DMB,
             [](World& s) { s.Warn().State(1); },
             Popup(13) + Calls{"front POPUP", "sleep 100", "hide SETTING", "post SETTING 139 0"},
             6},
            {"settings back to DMB, hidden DMB shown despite the warning",
             g2c::SETTING_BACK_TO_DMB,
             [](World& s) { s.Warn().Running({W::kDmb}).State(1); },
             {"show DMB", "hide SETTING", "post SETTING 139 0"},
             8},
            {"settings back to a DMB that has gone: started again", g2c::SETTING_BACK_TO_DMB,
             [](World& s) {
                 s.State(1);
                 s.global.NoteBackToDmb();
             },
             kTurnOnDmbFresh + Calls{"hide SETTING", "post SETTING 139 0"}, 8},
            {"settings to main",
             g2c::SETTING_TO_MAINSCREEN,
             [](World& s) { s.State(1); },
             {"show MAIN", "hide SETTING", "post SETTING 139 0", "timer 2 300000"},
             0},
            {"settings to movie, warning", g2c::SETTING_TO_MOVIE,
             [](World& s) { s.Warn().State(1); },
             Popup(14) + Calls{"hide SETTING", "post SETTING 139 0"}, 6},
            {"settings to movie, running",
             g2c::SETTING_TO_MOVIE,
             [](World& s) { s.Running({W::kMovie}).State(1); },
             {"show MOVIE", "hide SETTING", "post SETTING 139 0"},
             2},
            {"settings to movie, started", g2c::SETTING_TO_MOVIE,
             [](World& s) { s.Running({W::kMusic}).State(1); },
             Calls{"self 2 147"} + kRunMovie +
                 Calls{"front MOVIE", "foreground MOVIE", "hide SETTING", "post MUSIC 1 85",
                       "hide SETTING", "post SETTING 139 0"},
             2},
            {"settings back to a running movie, warning or not",
             g2c::SETTING_BACK_TO_MOVIE,
             [](World& s) { s.Warn().Running({W::kMovie}).State(1); },
             {"show MOVIE", "hide SETTING", "post SETTING 139 0"},
             2},
            {"settings back to movie, warning", g2c::SETTING_BACK_TO_MOVIE,
             [](World& s) { s.Warn().State(1); },
             Popup(14) + Calls{"hide SETTING", "post SETTING 139 0"}, 6},
            {"settings back to movie, started", g2c::SETTING_BACK_TO_MOVIE,
             [](World& s) { s.State(1); },
             kRunMovie + Calls{"front MOVIE", "foreground MOVIE", "hide SETTING", "hide SETTING",
                               "post SETTING 139 0"},
             2},
            {"settings to music, running; the others close", g2c::SETTING_TO_MUSIC,
             [](World& s) { s.Running({W::kMusic, W::kMovie, W::kPhoto, W::kDmb, W::kNavi}).State(1); },
             Calls{"self 3 177", "show MUSIC", "front MUSIC", "hide SETTING", "post MOVIE 0 85",
                   "post PHOTO 86 0", "navi 1038", "raise NAVI", "foreground NAVI"} +
                 kCloseDmb + Calls{"post SETTING 139 0"},
             3},
            {"settings to music, started", g2c::SETTING_TO_MUSIC, [](World& s) { s.State(1); },
             kRunMusic + Calls{"front MUSIC", "hide SETTING", "post SETTING 139 0"}, 3},

            // The popup's answers.
            {"popup to main",
             g2c::POPUP_TO_MAIN,
             [](World& s) { s.Running({W::kPopup}).State(6); },
             {"show MAIN", "post POPUP 5 85"},
             0,
             [](World& s) { EXPECT_FALSE(s.ops.Cached(W::kPopup)); }},
            {"popup to settings",
             g2c::POPUP_TO_SETTING,
             [](World& s) { s.Running({W::kPopup}).State(6); },
             {"copy SETTING 196 204", "show SETTING", "post POPUP 5 85"},
             1},
            {"popup to movie",
             g2c::POPUP_TO_MOVIE,
             [](World& s) { s.Running({W::kPopup, W::kMovie}).State(6); },
             {"show MOVIE", "post POPUP 5 85"},
             2},
            {"popup to music",
             g2c::POPUP_TO_MUSIC,
             [](World& s) { s.Running({W::kPopup, W::kMusic}).State(6); },
             {"show MUSIC", "post POPUP 5 85"},
             3},
            {"popup to photo",
             g2c::POPUP_TO_PHOTO,
             [](World& s) { s.Running({W::kPopup, W::kPhoto}).State(6); },
             {"show PHOTO", "post POPUP 5 85"},
             4},
            {"popup to DMB",
             g2c::POPUP_TO_DMB,
             [](World& s) { s.Running({W::kPopup, W::kDmb}).State(6); },
             {"show DMB", "post POPUP 5 85"},
             8},
        };
    return cases;
}

TEST(SwitchTable, EveryCase) {
    for (const Case& c : Cases()) {
        FakeServices ops;
        ipc::SettingsRecord record;
        Global global(ops.Services(), record);
        SwitchTable table(global, ops.Services());
        World world{ops, record, global};
        ops.Running(W::kMain);
        ops.Running(W::kSetting);
        c.setUp(world);
        ops.ClearCalls();

        EXPECT_TRUE(table.Run(c.code, 0)) << c.name;
        EXPECT_EQ(ops.Calls(), c.expected) << c.name;
        EXPECT_EQ(record.nCurrentScreen, c.state) << c.name;
        if (c.check) {
            SCOPED_TRACE(c.name);
            c.check(world);
        }
    }
}

TEST(SwitchTable, CasesCoverEverySwitchCode) {
    const uint32_t switchCodes[] = {
        7,  8,  9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  21,  22,  23, 24, 25,
        26, 28, 38, 39,  40,  41,  42,  56,  57,  58,  59,  60,  61,  62,  63,  64, 65, 66,
        67, 68, 69, 208, 209, 210, 211, 212, 213, 214, 231, 232, 233, 234, 235, 236};
    static_assert(sizeof switchCodes / sizeof switchCodes[0] == 52);
    std::set<uint32_t> covered;
    for (const Case& c : Cases())
        covered.insert(c.code);
    for (uint32_t code : switchCodes) {
        EXPECT_NE(SwitchTable::LogName(code), nullptr) << code;
        EXPECT_EQ(covered.count(code), 1u) << "no case for code " << code;
    }
}

TEST(SwitchTable, EachCaseLogsItsName) {
    const struct {
        uint32_t code;
        const wchar_t* line;
    } cases[] = {
        {g2c::MAINSCREEN_TO_MUSIC, L"\n\nCONTROLLER___receive MAINSCREEN_TO_MUSIC"},
        {g2c::MAINSCREEN_TO_TELMO, L"\n\nCONTROLLER___receive MAINSCREEN_TO_TELMO"},
        {g2c::TELMO_TO_MAINSCREEN, L"\n\nCONTROLLER___receive TELMO_TO_MAINSCREEN"},
        // These repeat a neighbour's name.
        {g2c::MOVIE_TO_PHOTO, L"\n\nCONTROLLER___receive MOVIE_TO_MUSIC"},
        {g2c::SETTING_TO_PHOTO, L"\n\nCONTROLLER___receive MAINSCREEN_TO_PHOTO"},
        {g2c::SETTING_BACK_TO_DMB, L"\n\nCONTROLLER___receive SETTING_TO_DMB"},
        {g2c::SETTING_BACK_TO_MOVIE, L"\n\nCONTROLLER___receive SETTING_TO_MOVIE"},
        {g2c::QUICK_MENU_TO_PHOTO, L"\n\nCONTROLLER___receive QUICK_MENU_TO_DMB"},
        {g2c::LCD_ON_OFF, L"\n\nCONTROLLER___receive LCD_ON_OFF"},
        {g2c::CHECKING_LCD_STATUS, L"\n\nCONTROLLER___receive CHECKING_LCD_STATUS"},
    };
    for (const auto& c : cases) {
        FakeServices ops;
        ipc::SettingsRecord record;
        Global global(ops.Services(), record);
        SwitchTable(global, ops.Services()).Run(c.code, 0);
        ASSERT_FALSE(ops.Logs().empty()) << c.code;
        EXPECT_EQ(ops.Logs().front(), c.line) << c.code;
    }
}

TEST(SwitchTable, StaleDmbIsLoggedBeforeItCloses) {
    FakeServices ops;
    ipc::SettingsRecord record;
    Global global(ops.Services(), record);
    ops.Running(W::kDmb);
    ops.Running(W::kMovie);
    SwitchTable(global, ops.Services()).Run(g2c::MOVIE_TO_DMB, 0);
    ASSERT_GE(ops.Logs().size(), 2u);
    EXPECT_EQ(ops.Logs()[1], L"\n\n\n\n\n\n ---------------------------------------------- "
                             L"g_MessageGlobal.m_hwndDMBGUI != NULL");
}

// Whether `part` stands in `calls` in one piece.
bool HasRun(const Calls& calls, const Calls& part) {
    return std::search(calls.begin(), calls.end(), part.begin(), part.end()) != calls.end();
}

TEST(SwitchTable, ASwitchBackToAProgramStillClosingStartsItAnew) {
    // Quick switches in a row: the program an earlier switch asked to
    // close has not handled the request by the last one (here it never
    // does), which must not show it or start a new one that gives way.
    const Calls awaitMusic{"await-end MUSIC_WINDOW 3000", "end MUSIC_WINDOW"};
    const struct {
        const char* name;
        PeerWindow closing;
        std::vector<uint32_t> switches;
        Calls lastStarts;
    } cases[] = {
        {"main to music, music to movie",
         W::kMovie,
         {g2c::MAINSCREEN_TO_MUSIC, g2c::MUSIC_TO_MOVIE},
         Calls{"await-end MOVIE_WINDOW 3000", "end MOVIE_WINDOW"} + kRunMovie},
        {"music to photo, photo to music",
         W::kMusic,
         {g2c::MUSIC_TO_PHOTO, g2c::PHOTO_TO_MUSIC},
         awaitMusic + kRunMusic},
        {"photo to music, music to photo",
         W::kPhoto,
         {g2c::PHOTO_TO_MUSIC, g2c::MUSIC_TO_PHOTO},
         Calls{"await-end PHOTO_WINDOW 3000", "end PHOTO_WINDOW"} + kRunPhoto},
        {"AV input to main, main to AV input",
         W::kTelmo,
         {g2c::TELMO_TO_MAINSCREEN, g2c::MAINSCREEN_TO_TELMO},
         {"await-end TELMO_WINDOW 3000", "end TELMO_WINDOW", "launch Telmo.exe 1", "sleep 300"}},
        {"main to AV input (the music closed by a send), back, main to music",
         W::kMusic,
         {g2c::MAINSCREEN_TO_TELMO, g2c::TELMO_TO_MAINSCREEN, g2c::MAINSCREEN_TO_MUSIC},
         awaitMusic + kRunMusic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices ops;
        ipc::SettingsRecord record;
        Global global(ops.Services(), record);
        SwitchTable table(global, ops.Services());
        ops.Running(W::kMain);
        ops.Running(W::kSetting);
        ops.Running(c.closing);
        ops.IgnoresClose(ipc::PeerTitle(c.closing));
        for (const uint32_t code : c.switches) {
            ops.ClearCalls();
            EXPECT_TRUE(table.Run(code, 0)) << code;
        }
        EXPECT_TRUE(HasRun(ops.Calls(), c.lastStarts)) << ::testing::PrintToString(ops.Calls());
        EXPECT_TRUE(global.IsRunning(c.closing)) << "the new one";
    }
}

TEST(SwitchTable, OtherCodesOfTheSwitchStep) {
    const struct {
        uint32_t code;
        Calls expected;
    } cases[] = {
        {g2c::LCD_ON_OFF, {"lcd off"}},
        {g2c::CHECKING_LCD_STATUS, {}},
        {g2c::GUI_SET_ON_SCREENSAVER, {"timer 2 300000"}},
        {g2c::GUI_SET_OFF_SCREENSAVER, {}},
        {g2c::GUI_LCD_ON, {"lcd on"}},
        {g2c::GUI_LCD_OFF, {"lcd off"}},
        {g2c::GUI_KEY_F7, {"timer 8 600"}},
        {g2c::GUI_KEY_F8, {"timer 10 600"}},
    };
    for (const auto& c : cases) {
        FakeServices ops;
        ipc::SettingsRecord record;
        Global global(ops.Services(), record);
        EXPECT_TRUE(SwitchTable(global, ops.Services()).Run(c.code, 0)) << c.code;
        EXPECT_EQ(ops.Calls(), c.expected) << c.code;
    }
}

TEST(SwitchTable, UnknownCodesDoNothing) {
    for (uint32_t code : {0u, 1u, 20u, 27u, g2c::MAIN_GUI_INIT, g2c::POPUP_GUI_TURNON_DMB,
                          g2c::SET_GUI_CLOSE, 1000u}) {
        FakeServices ops;
        ipc::SettingsRecord record;
        Global global(ops.Services(), record);
        ops.Running(W::kMusic);
        EXPECT_FALSE(SwitchTable(global, ops.Services()).Run(code, 0)) << code;
        EXPECT_TRUE(ops.Calls().empty()) << code;
        EXPECT_TRUE(ops.Logs().empty()) << code;
        EXPECT_EQ(record.nCurrentScreen, 0) << code;
    }
}

} // namespace
} // namespace screen_switch
