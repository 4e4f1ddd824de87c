// The movie module: transport by the play state, requests held while the
// rear camera picture is up, the file to play, the video rectangle, seek,
// volume, subtitles, the program's start and close, and the notices
// relayed on the movie channel; with the music module, both relay every
// notice.
#include "media/movie_controller.h"
#include "media/music_controller.h"

#include "media_relay_fixture.h"
#include "frame/module_chain.h"

#include "common/window_titles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using mediatest::Events;
using Fixture = mediatest::RelayFixture<controller::MovieController>;
using controller::PeerWindow;

constexpr WPARAM kTransport = 3;

TEST(MovieControllerTest, TransportByThePlayStateWhateverTheCallGives) {
    struct Case {
        const char* name;
        LPARAM request;
        int state;
        Events events;
    } cases[] = {
        {"play/pause running", 176, 3, {"pause", "post MOVIE 0 192"}},
        {"play/pause stopped", 176, 1, {"play", "post MOVIE 0 191"}},
        {"play/pause paused", 176, 2, {"play", "post MOVIE 0 191"}},
        {"play/pause opened", 176, 0, {}},
        {"play/pause no state", 176, -1, {}},
        {"pause running", 177, 3, {"pause", "post MOVIE 0 192"}},
        {"pause stopped", 177, 1, {}},
        {"stop paused", 178, 2, {"stop", "post MOVIE 0 192"}},
        {"stop stopped", 178, 1, {}},
        {"close source", 179, 3, {"close-source"}},
        {"fast forward", 180, 3, {"forward"}},
        {"fast backward", 181, 3, {"backward"}},
        {"a music code", 146, 3, {}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.player.state = c.state;
        f.player.playResult = false;
        f.player.pauseResult = false;
        f.Code(kTransport, c.request);
        EXPECT_EQ(f.events, c.events) << c.name;
    }
}

TEST(MovieControllerTest, RequestsAreHeldWhileTheRearCameraIsUp) {
    Fixture f;
    f.record.bRearCamOn = 1;
    f.player.state = 1;
    f.CopyPath(174, L"\\SDMMC DISK\\Movie\\a.avi");
    EXPECT_TRUE(f.events.empty());
    EXPECT_EQ(f.module.PendingCode(), 174);
    EXPECT_EQ(f.module.PendingPath(), L"\\SDMMC DISK\\Movie\\a.avi");
    EXPECT_EQ(f.record.bMoviePlayPending, 1);

    // A newer request replaces the held one.
    f.Code(kTransport, 176);
    EXPECT_TRUE(f.events.empty());
    EXPECT_EQ(f.module.PendingCode(), 176);
    EXPECT_EQ(f.record.bMoviePlayPending, 1);

    f.record.bRearCamOn = 0;
    f.Code(kTransport, 176);
    EXPECT_EQ(f.events, (Events{"play", "post MOVIE 0 191"}));
}

TEST(MovieControllerTest, OtherRequestsPassWhileTheRearCameraIsUp) {
    Fixture f;
    f.record.bRearCamOn = 1;
    f.player.state = 3;
    f.Code(kTransport, 177);
    f.CopyInt(183, 40);
    EXPECT_EQ(f.events, (Events{"pause", "post MOVIE 0 192", "seek 40"}));
    EXPECT_EQ(f.record.bMoviePlayPending, 0);
}

TEST(MovieControllerTest, PlayAndItsFailure) {
    Fixture f;
    f.CopyPath(174, L"\\USB DISK\\b.mkv");
    EXPECT_EQ(f.events, (Events{"play \\USB DISK\\b.mkv"}));

    f.events.clear();
    f.player.playFileResult = false;
    f.CopyPath(174, L"\\USB DISK\\c.mkv");
    f.module.Handle(84042, 1, 100);
    EXPECT_EQ(f.events, (Events{"play \\USB DISK\\c.mkv", "stop", "post MOVIE 0 186"}));
    EXPECT_TRUE(f.module.PlayFailed());
}

TEST(MovieControllerTest, VideoRectangleVolumeAndSubtitles) {
    Fixture f;
    const ipc::RectPayload area = {0, 60, 800, 420};
    f.Copy(175, &area, sizeof(area));
    f.CopyInt(182, 5);
    const uint8_t on = 1, off = 0;
    f.Copy(184, &on, 1);
    f.Copy(184, &off, 1);
    EXPECT_EQ(f.events,
              (Events{"video 0 60 800 420", "apply-volume", "subtitle on", "subtitle off"}));
    EXPECT_EQ(f.record.nMovieVolume, 5);
    EXPECT_EQ(f.record.nMusicVolume, 0);
}

TEST(MovieControllerTest, ShortRecordsAreRefused) {
    Fixture f;
    f.player.state = 3;
    const uint8_t bytes[15] = {};
    f.Copy(175, bytes, 15);
    f.Copy(182, bytes, 3);
    f.Copy(183, bytes, 2);
    f.Copy(184, bytes, 0);
    EXPECT_TRUE(f.events.empty());
}

TEST(MovieControllerTest, SeekWhileStoppedIsIgnored) {
    Fixture f;
    f.player.state = 1;
    f.CopyInt(183, 40);
    EXPECT_TRUE(f.events.empty());
}

TEST(MovieControllerTest, InitCachesTheWindowAndSendsItItsRecord) {
    Fixture f;
    f.Code(173);
    EXPECT_EQ(f.events, (Events{"cache MOVIE", "copy MOVIE 198 204"}));
}

TEST(MovieControllerTest, CloseReturnsToTheMainMenuAndDropsTheHeldRequest) {
    Fixture f;
    f.ops.Running(PeerWindow::kMain);
    f.ops.Running(PeerWindow::kNavi);
    f.ops.Running(PeerWindow::kMovie);
    f.record.nCurrentScreen = 2;
    f.record.bMoviePlayPending = 1;
    f.Code(20);
    EXPECT_EQ(f.ops.Calls(), (std::vector<std::string>{"focus MAIN", "show MAIN", "timer 2 300000",
                                                       "post MOVIE 0 85"}));
    EXPECT_FALSE(f.ops.Cached(PeerWindow::kMovie));
    EXPECT_EQ(f.record.nCurrentScreen, 0);
    EXPECT_EQ(f.record.bMoviePlayPending, 0);
}

TEST(MovieControllerTest, AMovieThatClosedItselfAndIsNotGoneYetIsWaitedForByTheNextStart) {
    Fixture f;
    f.ops.Running(PeerWindow::kMovie);
    f.ops.IgnoresClose(ipc::title::MOVIE);
    f.Code(20);
    f.ops.ClearCalls();
    f.global.TurnOnMovie();
    const std::vector<std::string> start{"await-end MOVIE_WINDOW 3000", "end MOVIE_WINDOW",
                                         "launch Movie.exe 1", "sleep 300"};
    ASSERT_GE(f.ops.Calls().size(), start.size());
    EXPECT_EQ(std::vector<std::string>(f.ops.Calls().begin(), f.ops.Calls().begin() + start.size()),
              start);
}

TEST(MovieControllerTest, NoticesOnTheMovieChannelWithTheSubtitle) {
    Fixture f;
    f.module.Handle(84039, 0, 0);
    f.module.Handle(84040, 0, 0);
    f.module.Handle(84041, 0, 0);
    f.module.Handle(84042, 7, 5400);
    const std::wstring subtitle(600, L's');
    f.player.HandOut(subtitle.c_str());
    f.module.Handle(84043, reinterpret_cast<WPARAM>(subtitle.c_str()), 0);
    f.module.Handle(84043, 0, 0);
    EXPECT_EQ(f.events, (Events{"post MOVIE 0 185", "post MOVIE 0 189", "post MOVIE 0 187",
                                "copyall 188 8", "copyall 190 1024"}));
    ASSERT_EQ(f.messages.Copies().size(), 2u);
    ipc::SubtitlePayload block;
    std::memcpy(&block, f.messages.Copies()[1].bytes.data(), sizeof(block));
    EXPECT_EQ(std::wstring(block.text), std::wstring(511, L's'));
}

TEST(MovieControllerTest, ASubtitleNoticeFromElsewhereIsNotRead) {
    // Any program can post the notice with any number in wParam: only a
    // text the media library handed out goes to the programs.
    Fixture f;
    const std::wstring forged = L"never handed out";
    f.module.Handle(84043, reinterpret_cast<WPARAM>(forged.c_str()), 0);
    f.module.Handle(84043, 0x12345678, 0);
    EXPECT_TRUE(f.events.empty());
    EXPECT_TRUE(f.messages.Copies().empty());
}

TEST(MovieControllerTest, BothModulesRelayEveryNoticeEachOnItsChannel) {
    // Music plays while the movie program runs hidden: every notice reaches
    // both programs, music first.
    mediatest::MediaWorld world;
    Events& events = world.events;
    fakes::FakeMediaPlayer& player = world.player;
    controller::MusicController music(world.Context());
    controller::MovieController movie(world.Context());
    music.SetGuiToControllerMessage(mediatest::kGuiToController);
    movie.SetGuiToControllerMessage(mediatest::kGuiToController);
    controller::ModuleChain chain;
    chain.Install(controller::ModuleSlot::kMovie, &movie);
    chain.Install(controller::ModuleSlot::kMusic, &music);

    const std::wstring path = L"\\SDMMC DISK\\a.wav";
    COPYDATASTRUCT play = {145, static_cast<DWORD>(path.size() * 2),
                           const_cast<wchar_t*>(path.data())};
    chain.Dispatch(WM_COPYDATA, mediatest::kGuiToController, reinterpret_cast<LPARAM>(&play));
    for (UINT notice : {84039u, 84042u, 84040u, 84041u})
        chain.Dispatch(notice, notice == 84042u ? 3 : 0, notice == 84042u ? 9 : 0);
    EXPECT_EQ(events, (Events{"play \\SDMMC DISK\\a.wav", "post MUSIC 1 155", "post MOVIE 0 185",
                              "copyall 158 8", "copyall 188 8", "post MUSIC 1 159",
                              "post MOVIE 0 189", "post MUSIC 1 157", "post MOVIE 0 187"}));

    // The music module's failure stops only its own positions.
    events.clear();
    player.playFileResult = false;
    chain.Dispatch(WM_COPYDATA, mediatest::kGuiToController, reinterpret_cast<LPARAM>(&play));
    chain.Dispatch(84042, 0, 0);
    EXPECT_EQ(events,
              (Events{"play \\SDMMC DISK\\a.wav", "stop", "post MUSIC 1 156", "copyall 188 8"}));
}

} // namespace
