// The settings module's resets against the recorders: the sound reset with
// the players' volumes, the factory mode that ends the controller, the
// factory reset's deleted and kept files; and the remote's brightness
// steps.
#include "setting_world.h"

#include "common/message_codes.h"
#include "common/storage_paths.h"

#include <gtest/gtest.h>

namespace setting {
namespace {

using fakes::Calls;
using setting_test::SettingWorld;
using W = PeerWindow;
namespace g2c = ipc::gui_to_controller;

TEST(SettingResetsTest, SoundResetRewritesTheFilesOfThePlayersThatDoNotRun) {
    SettingWorld w;
    w.Running({W::kNavi});
    w.record.nSystemVolume = 3;
    w.record.bMute = 1;
    w.record.bFmtOn = 1;
    w.record.nFmtFreq = 989;
    w.record.nMusicVolume = 4;
    w.ClearCalls();

    w.Code(g2c::SET_GUI_RESET_SOUND);

    EXPECT_EQ(w.ops.Calls(), (Calls{"navi 1069 4", "copyall 196 204"}));
    EXPECT_EQ(w.ports.Recorded(), (Calls{"write", "volume 8", "fmt power 0", "audio 3",
                                         "reset Movie.cfg", "reset Music.cfg", "reset DMB.cfg"}));
    EXPECT_EQ(w.record.nSystemVolume, 8);
    EXPECT_EQ(w.record.bMute, 0);
    EXPECT_EQ(w.record.nMusicVolume, 18);
    EXPECT_EQ(w.record.bMultiSound, 1);
    EXPECT_EQ(w.record.bFmtOn, 0);
    EXPECT_EQ(w.record.nFmtFreq, 875);
}

TEST(SettingResetsTest, SoundResetTellsTheRunningPlayersInstead) {
    SettingWorld w;
    w.Running({W::kMovie, W::kMusic, W::kDmb});
    w.ClearCalls();

    w.Code(g2c::SET_GUI_RESET_SOUND);

    EXPECT_EQ(w.ops.Calls(),
              (Calls{"copyall 196 204", "post MOVIE 238 0", "post MUSIC 238 0", "post DMB 238 0"}));
    EXPECT_EQ(w.ports.Recorded(), (Calls{"write", "volume 8", "fmt power 0", "audio 3"}));
}

TEST(SettingResetsTest, FactoryModeClosesEveryProgramAndPostsTheControllerItsClose) {
    SettingWorld w;
    w.Running({W::kMovie, W::kMusic, W::kPhoto, W::kMain, W::kDmb, W::kRevguide});
    w.ClearCalls();

    w.Code(g2c::SET_GUI_FACTORY_MODE);

    EXPECT_EQ(w.ops.Calls(),
              (Calls{"launch Factory.exe 1", "sleep 300", "post MOVIE 0 85", "post MUSIC 1 85",
                     "dmb-close", "timer 18 3000", "post PHOTO 86 0", "close MAINSCREEN_WINDOW",
                     "close SETTING_WINDOW", "close PAVO_PARK_LINE", "close CONTROLLER"}));
    EXPECT_EQ(w.ports.Recorded(), (Calls{"close gps"}));
}

// Every file of the factory reset's list, and files it must keep.
void StoreUnitFiles(SettingWorld& w) {
    for (const wchar_t* path :
         {storage::kMovieFile, storage::kMovieTimeFile, storage::kMusicFile,
          storage::kMusicTimeFile, storage::kDmbFile, storage::kEnsembleDatabaseFile,
          storage::kChannelFile, L"\\DataStorage\\MyDmb01.ch", L"\\DataStorage\\MyDmb02.ch",
          L"\\DataStorage\\MyDmb03.ch", L"\\DataStorage\\MyDmb04.ch", L"\\DataStorage\\MyDmb05.ch",
          storage::kConfigFile, storage::kTrafficDatabaseFile})
        w.ops.AddFile(path, "data");
}

TEST(SettingResetsTest, FactoryResetDeletesThePlayersFilesAfterThePlayersAndKeepsTheRest) {
    SettingWorld w;
    w.Running({W::kMovie, W::kMusic, W::kDmb, W::kNavi});
    StoreUnitFiles(w);
    w.record.nSlideTime = 10000;
    w.record.nPhotoRotation = 2;
    w.record.bPhotoFileName = 0;
    w.record.nSystemVolume = 2;
    w.record.bAutoBright = 1;
    w.record.bTripOn = 1;
    w.record.bFmtOn = 1;
    w.global.SetSettingReturn(ipc::kScreenDmb);
    w.ClearCalls();

    w.setting.FactoryReset();

    EXPECT_EQ(
        w.ops.Calls(),
        (Calls{"copy SETTING 196 204", "copy SETTING 196 204", "post MOVIE 0 85",
               "await-end MOVIE_WINDOW 3000", "delete \\DataStorage\\Movie.cfg",
               "delete \\DataStorage\\MovieTime.cfg", "post MUSIC 1 85",
               "await-end MUSIC_WINDOW 3000", "delete \\DataStorage\\Music.cfg",
               "delete \\DataStorage\\MusicTime.cfg", "dmb-close", "timer 18 3000",
               "await-end DMB_WINDOW 3000", "navi 1035",
               "sleep 1000", "delete \\DataStorage\\DMB.cfg", "delete \\DataStorage\\TMDB.dat",
               "delete \\DataStorage\\MyDmb.ch", "delete-tree \\SDMMC DISK\\Corvo\\User"}));
    EXPECT_EQ(w.ports.Recorded(), (Calls{"write", "volume 8", "fmt power 0", "audio 3"}));

    for (const wchar_t* gone : {storage::kMovieFile, storage::kMovieTimeFile, storage::kMusicFile,
                                storage::kMusicTimeFile, storage::kDmbFile,
                                storage::kEnsembleDatabaseFile, storage::kChannelFile})
        EXPECT_FALSE(w.ops.HasFile(gone)) << fakes::Narrow(gone);
    for (const wchar_t* kept :
         {L"\\DataStorage\\MyDmb01.ch", L"\\DataStorage\\MyDmb02.ch", L"\\DataStorage\\MyDmb03.ch",
          L"\\DataStorage\\MyDmb04.ch", L"\\DataStorage\\MyDmb05.ch", storage::kConfigFile,
          storage::kTrafficDatabaseFile})
        EXPECT_TRUE(w.ops.HasFile(kept)) << fakes::Narrow(kept);

    // The photo group stays; the others are back at their factory values.
    EXPECT_EQ(w.record.nSlideTime, 10000);
    EXPECT_EQ(w.record.nPhotoRotation, 2);
    EXPECT_EQ(w.record.bPhotoFileName, 0);
    EXPECT_EQ(w.record.nSystemVolume, 8);
    EXPECT_EQ(w.record.bAutoBright, 0);
    EXPECT_EQ(w.record.bTripOn, 0);
    EXPECT_EQ(w.record.bFmtOn, 0);
    EXPECT_EQ(w.global.SettingReturn(), ipc::kScreenMainMenu);
}

TEST(SettingResetsTest, FactoryResetWaitsABoundedTimeForAPlayerThatDoesNotClose) {
    SettingWorld w;
    w.Running({W::kMusic});
    w.ops.IgnoresClose(ipc::title::MUSIC);
    StoreUnitFiles(w);
    w.ClearCalls();

    w.setting.FactoryReset();

    EXPECT_EQ(w.ops.Count("await-end MUSIC_WINDOW 3000"), 1) << "bounded";
    EXPECT_FALSE(w.ops.HasFile(storage::kMusicFile)) << "deleted all the same";
}

TEST(SettingResetsTest, FactoryResetWithNothingRunningOnlyDeletes) {
    SettingWorld w;
    StoreUnitFiles(w);
    w.ClearCalls();

    w.setting.FactoryReset();

    for (const std::string& call : w.ops.Calls())
        EXPECT_NE(call.rfind("await-end", 0), 0u) << call;
    EXPECT_EQ(w.ops.Count("dmb-close"), 0);
    EXPECT_FALSE(w.ops.HasFile(storage::kDmbFile));
}

TEST(SettingResetsTest, RemoteBrightnessStepsByMode) {
    const struct Case {
        const char* name;
        uint8_t automatic;
        int hour;
        bool up;
        int32_t manual, day, night; // before
        Calls steps;
        Calls ports;
    } cases[] = {
        {"manual up", 0, 12, true, 4, 9, 3, {"post SETTING 103 5"}, {"brightness 5", "write"}},
        {"manual down", 0, 12, false, 4, 9, 3, {"post SETTING 103 3"}, {"brightness 3", "write"}},
        {"manual at 10 up stays", 0, 12, true, 10, 9, 3, {}, {"write"}},
        {"manual at 0 down stays", 0, 12, false, 0, 9, 3, {}, {"write"}},
        {"by day up", 1, 12, true, 4, 9, 3, {"post SETTING 114 10"}, {"brightness 10", "write"}},
        {"by day at 10 up stays", 1, 12, true, 4, 10, 3, {}, {"write"}},
        {"at night down", 1, 23, false, 4, 9, 3, {"post SETTING 117 2"}, {"brightness 2", "write"}},
        {"at night at 0 down stays", 1, 2, false, 4, 9, 0, {}, {"write"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingWorld w;
        w.record.bAutoBright = c.automatic;
        w.record.nAmHour = 8;
        w.record.nPmHour = 7;
        w.record.nBrightSys = c.manual;
        w.record.nDayBright = c.day;
        w.record.nNightBright = c.night;
        w.clock.hour = c.hour;
        w.ClearCalls();

        w.setting.StepBrightness(c.up);

        EXPECT_EQ(w.ops.Calls(), c.steps);
        EXPECT_EQ(w.ports.Recorded(), c.ports);
    }
}

} // namespace
} // namespace setting
