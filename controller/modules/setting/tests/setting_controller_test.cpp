// The settings module against the recorders: for each code of the settings
// program, with the programs and settings each case sets up, the
// launcher's steps, the messages and answers in order, the board and file
// calls in order, and the record it leaves.
#include "setting_world.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/storage_paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace setting {
namespace {

using fakes::Calls;
using setting_test::SettingWorld;
using W = PeerWindow;
namespace g2c = ipc::gui_to_controller;

struct Case {
    const char* name;
    ipc::Code code;
    int32_t argument;
    std::function<void(SettingWorld&)> setUp;
    Calls steps;
    Calls ports;
    std::function<void(SettingWorld&)> check;
};

void Automatic(SettingWorld& w, int hour) {
    w.record.bAutoBright = 1;
    w.record.nAmHour = 8;
    w.record.nPmHour = 7;
    w.record.nDayBright = 9;
    w.record.nNightBright = 3;
    w.clock.hour = hour;
}

const std::vector<Case>& VolumeCases() {
    static const std::vector<Case> cases = {
        {"78 raises the volume, unmutes and tells everyone",
         g2c::SETTING_INCREASE_SYSTEMVOLUME,
         0,
         [](SettingWorld& w) {
             w.Running({W::kNavi, W::kDmb, W::kMusic});
             w.record.nSystemVolume = 5;
             w.record.bMute = 1;
         },
         {"post SETTING 80 6", "navi 1069 3", "send DMB 227 0", "copymedia 196 204"},
         {"volume 6", "write"},
         [](SettingWorld& w) {
             EXPECT_EQ(w.record.nSystemVolume, 6);
             EXPECT_EQ(w.record.bMute, 0);
             EXPECT_EQ(w.global.UserVolume(), 6);
         }},
        {"78 at 10 stays at 10 and still answers",
         g2c::SETTING_INCREASE_SYSTEMVOLUME,
         0,
         [](SettingWorld& w) { w.record.nSystemVolume = 10; },
         {"post SETTING 80 10", "copymedia 196 204"},
         {"volume 10", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nSystemVolume, 10); }},
        {"79 lowers the volume without an answer",
         g2c::SETTING_DEINCREASE_SYSTEMVOLUME,
         0,
         [](SettingWorld& w) {
             w.Running({W::kNavi});
             w.record.nSystemVolume = 5;
             w.record.bMute = 1;
         },
         {"navi 1069 2", "copymedia 196 204"},
         {"volume 4", "write"},
         [](SettingWorld& w) {
             EXPECT_EQ(w.record.nSystemVolume, 4);
             EXPECT_EQ(w.record.bMute, 0);
             EXPECT_EQ(w.global.UserVolume(), 4);
         }},
        {"79 at 0 mutes, keeps level 0 and answers nothing",
         g2c::SETTING_DEINCREASE_SYSTEMVOLUME,
         0,
         [](SettingWorld& w) { w.record.nSystemVolume = 0; },
         {"copymedia 196 204"},
         {"volume 0", "write"},
         [](SettingWorld& w) {
             EXPECT_EQ(w.record.nSystemVolume, 0);
             EXPECT_EQ(w.record.bMute, 1);
         }},
        {"136 sets the level and unmutes",
         g2c::SET_GUI_SYSTEMVOLUME_LEVEL,
         7,
         [](SettingWorld& w) {
             w.Running({W::kNavi});
             w.record.bMute = 1;
         },
         {"navi 1069 3", "post SETTING 80 7", "copymedia 196 204"},
         {"volume 7", "write"},
         [](SettingWorld& w) {
             EXPECT_EQ(w.record.nSystemVolume, 7);
             EXPECT_EQ(w.record.bMute, 0);
             EXPECT_EQ(w.global.UserVolume(), 7);
         }},
        {"136 above 10 is 10, for the board, the record, the answer and the navigation",
         g2c::SET_GUI_SYSTEMVOLUME_LEVEL,
         15,
         [](SettingWorld& w) { w.Running({W::kNavi}); },
         {"navi 1069 5", "post SETTING 80 10", "copymedia 196 204"},
         {"volume 10", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nSystemVolume, 10); }},
        {"136 below 0 is 0",
         g2c::SET_GUI_SYSTEMVOLUME_LEVEL,
         -3,
         [](SettingWorld& w) { w.record.nSystemVolume = 6; },
         {"post SETTING 80 0", "copymedia 196 204"},
         {"volume 0", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nSystemVolume, 0); }},
        {"118 keeps the media sounding during voice guidance, also for the DMB",
         g2c::SET_GUI_MULTISOUND_MODE,
         1,
         [](SettingWorld& w) { w.Running({W::kDmb}); },
         {"post SETTING 119 1", "post DMB 119 1"},
         {"write", "media volume"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bMultiSound, 1); }},
        {"118 with 0",
         g2c::SET_GUI_MULTISOUND_MODE,
         0,
         [](SettingWorld& w) { w.record.bMultiSound = 1; },
         {"post SETTING 119 0"},
         {"write", "media volume"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bMultiSound, 0); }},
    };
    return cases;
}

const std::vector<Case>& FmCases() {
    static const std::vector<Case> cases = {
        {"120 on, sound mode 0: tuned, audio 8",
         g2c::SET_GUI_FMT_MODE,
         1,
         [](SettingWorld& w) {
             w.Running({W::kMovie, W::kMusic, W::kPhoto});
             w.record.nFmtFreq = 929;
         },
         {"post SETTING 121 1", "post MOVIE 121 1", "post MUSIC 121 1", "copyall 196 204",
          "copy PHOTO 196 204"},
         {"tune 92.9", "audio 8", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bFmtOn, 1); }},
        {"120 on, sound mode 1: audio 11",
         g2c::SET_GUI_FMT_MODE,
         1,
         [](SettingWorld& w) {
             w.record.nFmtFreq = 1080;
             w.record.bFmtSoundMode = 1;
         },
         {"post SETTING 121 1", "copyall 196 204"},
         {"tune 108.0", "audio 11", "write"}},
        {"120 off, sound mode 1: audio 43",
         g2c::SET_GUI_FMT_MODE,
         0,
         [](SettingWorld& w) {
             w.record.bFmtOn = 1;
             w.record.bFmtSoundMode = 1;
         },
         {"post SETTING 121 0", "copyall 196 204"},
         {"fmt power 0", "audio 43", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bFmtOn, 0); }},
        {"120 with 2 is off, sound mode 0: audio 11",
         g2c::SET_GUI_FMT_MODE,
         2,
         [](SettingWorld& w) { w.record.bFmtOn = 1; },
         {"post SETTING 121 0", "copyall 196 204"},
         {"fmt power 0", "audio 11", "write"}},
        {"122 while on: stored, tuned, told to every window",
         g2c::SET_GUI_FMT_FREQ,
         989,
         [](SettingWorld& w) { w.record.bFmtOn = 1; },
         {"post-all 123 989", "copyall 196 204"},
         {"write", "tune 98.9"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nFmtFreq, 989); }},
        {"122 above the band while off: 108.0 MHz stored, nothing tuned",
         g2c::SET_GUI_FMT_FREQ,
         2000,
         {},
         {"post-all 123 1080", "copyall 196 204"},
         {"write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nFmtFreq, 1080); }},
        {"122 below the band: 87.5 MHz",
         g2c::SET_GUI_FMT_FREQ,
         -5,
         [](SettingWorld& w) { w.record.bFmtOn = 1; },
         {"post-all 123 875", "copyall 196 204"},
         {"write", "tune 87.5"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nFmtFreq, 875); }},
        {"124 sound mode 1 while on: audio 11",
         g2c::SET_GUI_FMTSOUND_MODE,
         1,
         [](SettingWorld& w) { w.record.bFmtOn = 1; },
         {"post-all 125 1"},
         {"audio 11", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bFmtSoundMode, 1); }},
        {"124 sound mode 3 while off: mode 1, audio 43",
         g2c::SET_GUI_FMTSOUND_MODE,
         3,
         {},
         {"post-all 125 1"},
         {"audio 43", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bFmtSoundMode, 1); }},
        {"124 sound mode 0 while on: audio 8",
         g2c::SET_GUI_FMTSOUND_MODE,
         0,
         [](SettingWorld& w) {
             w.record.bFmtOn = 1;
             w.record.bFmtSoundMode = 1;
         },
         {"post-all 125 0"},
         {"audio 8", "write"}},
        {"124 sound mode 0 while off: audio 11",
         g2c::SET_GUI_FMTSOUND_MODE,
         0,
         {},
         {"post-all 125 0"},
         {"audio 11", "write"}},
    };
    return cases;
}

const std::vector<Case>& BrightnessCases() {
    static const std::vector<Case> cases = {
        {"101 raises the manual level without an answer",
         g2c::GUI_BRIGHT_SYS_INC,
         0,
         [](SettingWorld& w) { w.record.nBrightSys = 4; },
         {},
         {"brightness 5", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nBrightSys, 5); }},
        {"101 at 10 stays",
         g2c::GUI_BRIGHT_SYS_INC,
         0,
         [](SettingWorld& w) { w.record.nBrightSys = 10; },
         {},
         {"write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nBrightSys, 10); }},
        {"102 lowers it and answers",
         g2c::GUI_BRIGHT_SYS_DEC,
         0,
         [](SettingWorld& w) { w.record.nBrightSys = 4; },
         {"post SETTING 103 3"},
         {"brightness 3", "write"}},
        {"102 at 0 stays and answers 0",
         g2c::GUI_BRIGHT_SYS_DEC,
         0,
         [](SettingWorld& w) { w.record.nBrightSys = 0; },
         {"post SETTING 103 0"},
         {"write"}},
        {"104 to automatic at night: the night level",
         g2c::SET_GUI_BRIGHT_MODE,
         1,
         [](SettingWorld& w) {
             Automatic(w, 20);
             w.record.bAutoBright = 0;
         },
         {"post SETTING 105 1"},
         {"brightness 3", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bAutoBright, 1); }},
        {"104 to manual: the manual level",
         g2c::SET_GUI_BRIGHT_MODE,
         0,
         [](SettingWorld& w) {
             Automatic(w, 20);
             w.record.nBrightSys = 6;
         },
         {"post SETTING 105 0"},
         {"brightness 6", "write"}},
        {"106 raises the day start: 12 wraps to 1",
         g2c::SET_GUI_AMHOUR_DEC,
         0,
         [](SettingWorld& w) {
             Automatic(w, 0);
             w.record.nAmHour = 12;
         },
         {"post SETTING 108 1"},
         {"brightness 3", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nAmHour, 1); }},
        {"107 lowers the day start: 1 wraps to 12, and midnight becomes day",
         g2c::SET_GUI_AMHOUR_INC,
         0,
         [](SettingWorld& w) {
             Automatic(w, 0);
             w.record.nAmHour = 1;
         },
         {"post SETTING 108 12"},
         {"brightness 9", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nAmHour, 12); }},
        {"109 raises the night start: 12 wraps to 1",
         g2c::SET_GUI_PMHOUR_DEC,
         0,
         [](SettingWorld& w) {
             Automatic(w, 13);
             w.record.nPmHour = 12;
         },
         {"post SETTING 111 1"},
         {"brightness 3", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nPmHour, 1); }},
        {"110 lowers the night start: 1 wraps to 12",
         g2c::SET_GUI_PMHOUR_INC,
         0,
         [](SettingWorld& w) {
             Automatic(w, 13);
             w.record.nPmHour = 1;
         },
         {"post SETTING 111 12"},
         {"brightness 9", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nPmHour, 12); }},
        {"112 raises the day level",
         g2c::SET_GUI_DAYBRIGHT_INC,
         0,
         [](SettingWorld& w) { Automatic(w, 10); },
         {"post SETTING 114 10"},
         {"brightness 10", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nDayBright, 10); }},
        {"112 at 10 stays at 10 and answers",
         g2c::SET_GUI_DAYBRIGHT_INC,
         0,
         [](SettingWorld& w) {
             Automatic(w, 10);
             w.record.nDayBright = 10;
         },
         {"post SETTING 114 10"},
         {"brightness 10", "write"}},
        {"113 at 0 stays at 0 and answers",
         g2c::SET_GUI_DAYBRIGHT_DEC,
         0,
         [](SettingWorld& w) {
             Automatic(w, 10);
             w.record.nDayBright = 0;
         },
         {"post SETTING 114 0"},
         {"brightness 0", "write"}},
        {"115 raises the night level, at night",
         g2c::SET_GUI_NIGHTBRIGHT_INC,
         0,
         [](SettingWorld& w) { Automatic(w, 22); },
         {"post SETTING 117 4"},
         {"brightness 4", "write"}},
        {"116 lowers the night level, by day",
         g2c::SET_GUI_NIGHTBRIGHT_DEC,
         0,
         [](SettingWorld& w) { Automatic(w, 9); },
         {"post SETTING 117 2"},
         {"brightness 9", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nNightBright, 2); }},
        {"133 sets the manual level",
         g2c::SET_GUI_BRIGHT_SYS_LEVEL,
         7,
         {},
         {"post SETTING 103 7"},
         {"brightness 7", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nBrightSys, 7); }},
        {"133 above 10 is 10",
         g2c::SET_GUI_BRIGHT_SYS_LEVEL,
         11,
         {},
         {"post SETTING 103 10"},
         {"brightness 10", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nBrightSys, 10); }},
        {"134 sets the day level, applied by day",
         g2c::SET_GUI_DAYBRIGHT_LEVEL,
         6,
         [](SettingWorld& w) { Automatic(w, 12); },
         {"post SETTING 114 6"},
         {"brightness 6", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nDayBright, 6); }},
        {"134 below 0 is 0",
         g2c::SET_GUI_DAYBRIGHT_LEVEL,
         -1,
         [](SettingWorld& w) { Automatic(w, 12); },
         {"post SETTING 114 0"},
         {"brightness 0", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nDayBright, 0); }},
        {"135 sets the night level; by day the day level shows",
         g2c::SET_GUI_NIGHTBRIGHT_LEVEL,
         44,
         [](SettingWorld& w) { Automatic(w, 12); },
         {"post SETTING 117 10"},
         {"brightness 9", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nNightBright, 10); }},
        {"135 in manual mode: stored, the manual level shows",
         g2c::SET_GUI_NIGHTBRIGHT_LEVEL,
         2,
         [](SettingWorld& w) { w.record.nBrightSys = 8; },
         {"post SETTING 117 2"},
         {"brightness 8", "write"}},
    };
    return cases;
}

// The hour and level steps of the automatic mode, which manual mode
// ignores without an answer.
const std::vector<Case>& ManualModeCases() {
    static std::vector<Case> cases;
    if (cases.empty()) {
        for (ipc::Code code :
             {g2c::SET_GUI_AMHOUR_DEC, g2c::SET_GUI_AMHOUR_INC, g2c::SET_GUI_PMHOUR_DEC,
              g2c::SET_GUI_PMHOUR_INC, g2c::SET_GUI_DAYBRIGHT_INC, g2c::SET_GUI_DAYBRIGHT_DEC,
              g2c::SET_GUI_NIGHTBRIGHT_INC, g2c::SET_GUI_NIGHTBRIGHT_DEC})
            cases.push_back({"an automatic-mode step in manual mode is ignored",
                             code,
                             0,
                             [](SettingWorld& w) {
                                 Automatic(w, 10);
                                 w.record.bAutoBright = 0;
                             },
                             {},
                             {},
                             [](SettingWorld& w) {
                                 EXPECT_EQ(w.record.nAmHour, 8);
                                 EXPECT_EQ(w.record.nPmHour, 7);
                                 EXPECT_EQ(w.record.nDayBright, 9);
                                 EXPECT_EQ(w.record.nNightBright, 3);
                             }});
    }
    return cases;
}

const std::vector<Case>& ScreenCases() {
    static const std::vector<Case> cases = {
        {"89 looks the settings window up, waits, then the record to all",
         g2c::SET_GUI_INIT,
         0x1234,
         [](SettingWorld& w) {
             w.ops.Forget(W::kSetting);
             w.ops.RecordCacheChanges();
         },
         {"cache SETTING", "sleep 1000", "copyall 196 204"},
         {},
         [](SettingWorld& w) { EXPECT_TRUE(w.ops.Cached(W::kSetting)); }},
        {"91 is only logged", g2c::SET_GUI_CONFIG, 0, {}, {}, {}},
        {"93 sets the start screen",
         g2c::GUI_STARTMENU,
         2,
         {},
         {"post SETTING 94 2"},
         {"write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nStartMenu, 2); }},
        {"93 with 4 keeps the start screen and answers it",
         g2c::GUI_STARTMENU,
         4,
         [](SettingWorld& w) { w.record.nStartMenu = 3; },
         {"post SETTING 94 3"},
         {"write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nStartMenu, 3); }},
        {"95 warning screen on",
         g2c::GUI_WARNSCREEN,
         1,
         {},
         {"post SETTING 96 1"},
         {"write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bWarnScreen, 1); }},
        {"95 with 2 is off",
         g2c::GUI_WARNSCREEN,
         2,
         [](SettingWorld& w) { w.record.bWarnScreen = 1; },
         {"post SETTING 96 0"},
         {"write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bWarnScreen, 0); }},
        {"97 screen saver on",
         g2c::GUI_SCRSAVER,
         1,
         {},
         {"post SETTING 98 1"},
         {"write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bScreenSaver, 1); }},
        {"99 parking lines off",
         g2c::GUI_REVGUIDE,
         0,
         [](SettingWorld& w) { w.record.bRevguideOn = 1; },
         {"post SETTING 100 0"},
         {"write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bRevguideOn, 0); }},
        {"126 answers the SD card's usage, the record unchanged",
         g2c::SET_GUI_SD_USAGE,
         0,
         [](SettingWorld& w) { w.storage.usedPercent = 42; },
         {"post SETTING 127 42"},
         {},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nSdUsedPercent, 0); }},
        {"128 opens the upgrade question from the settings",
         g2c::SET_GUI_POPUP_7,
         0,
         {},
         {"launch Popup.exe 7", "sleep 500", "hide SETTING"},
         {},
         [](SettingWorld& w) {
             EXPECT_EQ(w.upgradeOrigins, std::vector<int32_t>{1});
             EXPECT_TRUE(w.ops.Cached(W::kPopup));
         }},
        {"129 resets the screen group",
         g2c::SET_GUI_RESET_SCREEN,
         0,
         [](SettingWorld& w) {
             w.record.bSpeedVolume = 1;
             w.record.bScreenSaver = 1;
             w.record.bRevguideOn = 0;
             w.record.bTripOn = 1;
             w.record.nStartMenu = 3;
             w.record.bWarnScreen = 0;
             w.record.nSystemVolume = 3;
         },
         {"copyall 196 204"},
         {"write"},
         [](SettingWorld& w) {
             EXPECT_EQ(w.record.bSpeedVolume, 0);
             EXPECT_EQ(w.record.bScreenSaver, 0);
             EXPECT_EQ(w.record.bRevguideOn, 1);
             EXPECT_EQ(w.record.bTripOn, 0);
             EXPECT_EQ(w.record.nStartMenu, 0);
             EXPECT_EQ(w.record.bWarnScreen, 1);
             EXPECT_EQ(w.record.nSystemVolume, 3) << "the sound group stays";
         }},
        {"130 resets the brightness group and lights the screen fully",
         g2c::SET_GUI_RESET_BRIGHTNESS,
         0,
         [](SettingWorld& w) {
             Automatic(w, 22);
             w.record.nBrightSys = 2;
             w.record.nAmHour = 12;
         },
         {"copyall 196 204"},
         {"write", "brightness 10"},
         [](SettingWorld& w) {
             EXPECT_EQ(w.record.bAutoBright, 0);
             EXPECT_EQ(w.record.nBrightSys, 10);
             EXPECT_EQ(w.record.nDayBright, 10);
             EXPECT_EQ(w.record.nNightBright, 5);
             EXPECT_EQ(w.record.nAmHour, 8);
             EXPECT_EQ(w.record.nPmHour, 7);
         }},
        {"132 asks whether to reset everything",
         g2c::SET_GUI_RESET_ALL,
         0,
         {},
         {"launch Popup.exe 6", "sleep 500", "front POPUP", "hide SETTING"},
         {},
         [](SettingWorld& w) { EXPECT_EQ(w.record.nCurrentScreen, ipc::kScreenPopup); }},
        {"241 starts the touch calibration",
         g2c::SET_GUI_CALIBRATE_TOUCH,
         0,
         {},
         {},
         {"calibrate touch"}},
        {"250 switches the speed-dependent volume on",
         g2c::SET_GUI_SPEED_VOLUME,
         0,
         {},
         {},
         {"speed volume on", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bSpeedVolume, 1); }},
        {"250 switches it off again",
         g2c::SET_GUI_SPEED_VOLUME,
         0,
         [](SettingWorld& w) { w.record.bSpeedVolume = 1; },
         {},
         {"speed volume off", "write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bSpeedVolume, 0); }},
        {"252 with 1 starts the trip program",
         g2c::SET_GUI_TRIP_MODE,
         1,
         [](SettingWorld& w) { w.ops.AddFile(storage::kTripProgram, "MZ"); },
         {"launch trip.exe", "post SETTING 253 1"},
         {"write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bTripOn, 1); }},
        {"252 with 0 ends it",
         g2c::SET_GUI_TRIP_MODE,
         0,
         [](SettingWorld& w) {
             w.record.bTripOn = 1;
             w.ops.Present(ipc::title::TRIP_PRESENCE);
         },
         {"end TRIP", "post SETTING 253 0"},
         {"write"},
         [](SettingWorld& w) { EXPECT_EQ(w.record.bTripOn, 0); }},
        {"254 shows the trip menu and changes no brightness",
         g2c::SET_GUI_TRIP_MENU,
         0,
         [](SettingWorld& w) { w.ops.Present(ipc::title::TRIP_MENU); },
         {"trip Trip 11 1"},
         {}},
        {"a code the settings module does not know", g2c::MAINSCREEN_TO_MUSIC, 0, {}, {}, {}},
    };
    return cases;
}

const std::vector<Case>& CloseCases() {
    static const std::vector<Case> cases = {
        {"140 back to the main menu",
         g2c::SET_GUI_CLOSE,
         0,
         [](SettingWorld& w) { w.global.SetSettingReturn(ipc::kScreenMainMenu); },
         {"post-self 60 0"},
         {}},
        {"140 back to the movie",
         g2c::SET_GUI_CLOSE,
         0,
         [](SettingWorld& w) { w.global.SetSettingReturn(ipc::kScreenMovie); },
         {"post-self 62 0"},
         {}},
        {"140 back to the music",
         g2c::SET_GUI_CLOSE,
         0,
         [](SettingWorld& w) { w.global.SetSettingReturn(ipc::kScreenMusic); },
         {"post-self 63 0"},
         {}},
        {"140 back to a full-screen DMB",
         g2c::SET_GUI_CLOSE,
         0,
         [](SettingWorld& w) { w.global.SetSettingReturn(ipc::kScreenDmb); },
         {"post-self 59 0"},
         {},
         [](SettingWorld& w) { EXPECT_TRUE(w.global.BackToDmb()); }},
        {"140 with another return screen does nothing",
         g2c::SET_GUI_CLOSE,
         0,
         [](SettingWorld& w) { w.global.SetSettingReturn(ipc::kScreenPhoto); },
         {},
         {},
         [](SettingWorld& w) { EXPECT_FALSE(w.global.BackToDmb()); }},
    };
    return cases;
}

void RunCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingWorld w;
        if (c.setUp)
            c.setUp(w);
        w.ClearCalls();

        w.Code(c.code, c.argument);

        EXPECT_EQ(w.ops.Calls(), c.steps);
        EXPECT_EQ(w.ports.Recorded(), c.ports);
        if (c.check)
            c.check(w);
    }
}

TEST(SettingControllerTest, Volume) {
    RunCases(VolumeCases());
}

TEST(SettingControllerTest, FmTransmitter) {
    RunCases(FmCases());
}

TEST(SettingControllerTest, Brightness) {
    RunCases(BrightnessCases());
}

TEST(SettingControllerTest, AutomaticModeStepsInManualMode) {
    RunCases(ManualModeCases());
}

TEST(SettingControllerTest, ScreenSettingsAndPrograms) {
    RunCases(ScreenCases());
}

TEST(SettingControllerTest, LeavingTheSettings) {
    RunCases(CloseCases());
}

TEST(SettingControllerTest, EveryRecordSentIsTheRecordAfterTheChange) {
    SettingWorld w;
    w.Code(g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 4);
    ASSERT_EQ(w.ops.messages.Copies().size(), 1u);
    ipc::SettingsRecord sent;
    ASSERT_EQ(w.ops.messages.Copies()[0].bytes.size(), sizeof sent);
    std::memcpy(&sent, w.ops.messages.Copies()[0].bytes.data(), sizeof sent);
    EXPECT_EQ(sent.nSystemVolume, 4);
}

TEST(SettingControllerTest, OnlyTheChannelMessageIsLookedAt) {
    SettingWorld w;
    w.ClearCalls();
    w.setting.Handle(SettingWorld::kGuiToController + 1, g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 4);
    w.setting.Handle(WM_COPYDATA, g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 4);
    SettingController unset(w.record, w.global, w.Services());
    unset.Handle(SettingWorld::kGuiToController, g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 4);
    EXPECT_TRUE(w.ops.Calls().empty());
    EXPECT_TRUE(w.ports.Recorded().empty());
}

} // namespace
} // namespace setting
