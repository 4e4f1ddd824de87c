// The music module: transport by the play state, the file to play and its
// failure, seek, volume, equalizer, the track information, the program's
// start and close, and the notices relayed on the music channel.
#include "media/music_controller.h"

#include "media_relay_fixture.h"

#include "common/window_titles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using mediatest::Events;
using Fixture = mediatest::RelayFixture<controller::MusicController>;
using controller::PeerWindow;

constexpr WPARAM kTransport = 2;

TEST(MusicControllerTest, TransportByThePlayState) {
    struct Case {
        const char* name;
        LPARAM request;
        int state;
        bool result; // of Play () or Pause
        Events events;
    } cases[] = {
        {"play/pause running", 146, 3, true, {"pause", "post MUSIC 1 162"}},
        {"play/pause running, refused", 146, 3, false, {"pause"}},
        {"play/pause stopped", 146, 1, true, {"play", "post MUSIC 1 161"}},
        {"play/pause paused", 146, 2, true, {"play", "post MUSIC 1 161"}},
        {"play/pause paused, refused", 146, 2, false, {"play"}},
        {"play/pause opened", 146, 0, true, {}},
        {"play/pause no state", 146, -1, true, {}},
        {"pause running", 147, 3, true, {"pause", "post MUSIC 1 162"}},
        {"pause running, refused", 147, 3, false, {"pause"}},
        {"pause paused", 147, 2, true, {}},
        {"stop running", 148, 3, true, {"stop", "post MUSIC 1 162"}},
        {"stop no state", 148, -1, true, {"stop", "post MUSIC 1 162"}},
        {"stop stopped", 148, 1, true, {}},
        {"close source", 149, 3, true, {"close-source"}},
        {"a movie code", 176, 3, true, {}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.player.state = c.state;
        f.player.playResult = c.result;
        f.player.pauseResult = c.result;
        f.Code(kTransport, c.request);
        EXPECT_EQ(f.events, c.events) << c.name;
    }
}

TEST(MusicControllerTest, MovieTransportIsNotMusic) {
    Fixture f;
    f.player.state = 3;
    f.Code(3, 176);
    f.Code(3, 178);
    EXPECT_TRUE(f.events.empty());
}

TEST(MusicControllerTest, PlaysThePathOfExactlyCbDataBytes) {
    Fixture f;
    // A longer text of which only the path's bytes are sent.
    const std::wstring sent = L"\\SDMMC DISK\\Music\\a.mp3garbage";
    const uint32_t bytes = static_cast<uint32_t>(std::wcslen(L"\\SDMMC DISK\\Music\\a.mp3") * 2);
    f.Copy(145, sent.data(), bytes);
    EXPECT_EQ(f.events, (Events{"play \\SDMMC DISK\\Music\\a.mp3"}));
    EXPECT_FALSE(f.module.PlayFailed());
}

TEST(MusicControllerTest, AnOddCbDataPlaysItsWholeCharacters) {
    // 41 bytes: the path's 20 characters and one byte of the next, which
    // is no character and is left out.
    Fixture f;
    const std::wstring sent = L"\\SDMMC DISK\\song.mp3x";
    ASSERT_EQ(sent.size(), 21u);
    f.Copy(145, sent.data(), 41);
    EXPECT_EQ(f.events, (Events{"play \\SDMMC DISK\\song.mp3"}));
    EXPECT_FALSE(f.module.PlayFailed());
}

TEST(MusicControllerTest, AFailedPlayStopsAndStopsThePositionRelayUntilAPlaySucceeds) {
    Fixture f;
    f.player.playFileResult = false;
    f.CopyPath(145, L"\\SDMMC DISK\\gone.mp3");
    EXPECT_EQ(f.events, (Events{"play \\SDMMC DISK\\gone.mp3", "stop", "post MUSIC 1 156"}));
    EXPECT_TRUE(f.module.PlayFailed());

    f.events.clear();
    f.module.Handle(84042, 3, 200);
    f.module.Handle(84041, 0, 0);
    EXPECT_EQ(f.events, (Events{"post MUSIC 1 157"})) << "no position while failed";

    f.events.clear();
    f.player.playFileResult = true;
    f.CopyPath(145, L"\\SDMMC DISK\\b.mp3");
    f.module.Handle(84042, 0, 180);
    EXPECT_EQ(f.events, (Events{"play \\SDMMC DISK\\b.mp3", "copyall 158 8"}));
    EXPECT_FALSE(f.module.PlayFailed());
}

TEST(MusicControllerTest, AMalformedPathIsAnsweredAsAFailedPlay) {
    Fixture f;
    f.Copy(145, nullptr, 8);
    EXPECT_EQ(f.events, (Events{"stop", "post MUSIC 1 156"}));
}

TEST(MusicControllerTest, AnEmptyPathIsPlayedAsTheEmptyPath) {
    Fixture f;
    f.player.playFileResult = false;
    f.Copy(145, nullptr, 0);
    EXPECT_EQ(f.events, (Events{"play ", "stop", "post MUSIC 1 156"}));
}

TEST(MusicControllerTest, RecordsOnAnotherChannelAreIgnored) {
    Fixture f;
    const std::wstring path = L"\\SDMMC DISK\\a.mp3";
    f.Copy(145, path.data(), static_cast<uint32_t>(path.size() * 2), 0xC999);
    f.module.Handle(WM_COPYDATA, mediatest::kGuiToController, 0);
    EXPECT_TRUE(f.events.empty());
}

TEST(MusicControllerTest, SeekVolumeAndEqualizer) {
    struct Case {
        const char* name;
        uint32_t code;
        int32_t value;
        int state;
        Events events;
    } cases[] = {
        {"seek running", 151, 30, 3, {"seek 30"}},
        {"seek paused", 151, 30, 2, {"seek 30"}},
        {"seek without state", 151, 30, -1, {"seek 30"}},
        {"seek stopped", 151, 30, 1, {}},
        {"equalizer", 153, 6, 1, {"eq 6"}},
        {"volume", 150, 7, 1, {"apply-volume"}},
        {"a movie record", 183, 30, 3, {}},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.player.state = c.state;
        f.CopyInt(c.code, c.value);
        EXPECT_EQ(f.events, c.events) << c.name;
    }
}

TEST(MusicControllerTest, VolumeGoesIntoTheRecordBeforeThePolicyRuns) {
    Fixture f;
    int32_t seen = -1;
    f.volume.onApply = [&] { seen = f.record.nMusicVolume; };
    f.CopyInt(150, 9);
    EXPECT_EQ(f.record.nMusicVolume, 9);
    EXPECT_EQ(seen, 9);
    EXPECT_EQ(f.record.nMovieVolume, 0);
}

TEST(MusicControllerTest, ShortNumbersAreRefused) {
    for (uint32_t code : {150u, 151u, 153u}) {
        Fixture f;
        f.player.state = 3;
        f.record.nMusicVolume = 4;
        const uint8_t shortPayload[3] = {9, 0, 0};
        f.Copy(code, shortPayload, sizeof(shortPayload));
        f.Copy(code, nullptr, 4);
        EXPECT_TRUE(f.events.empty()) << code;
        EXPECT_EQ(f.record.nMusicVolume, 4) << code;
    }
}

TEST(MusicControllerTest, TrackInformationGoesToAllAsItsFirst1040Bytes) {
    Fixture f;
    f.player.metaText = L"Version:3\nTitle:" + std::wstring(600, L't');
    f.Code(kTransport, 152);
    ASSERT_EQ(f.events, (Events{"meta 1040", "copyall 160 1040"}));
    ASSERT_EQ(f.messages.Copies().size(), 1u);
    const std::vector<uint8_t>& bytes = f.messages.Copies()[0].bytes;
    EXPECT_EQ(std::memcmp(bytes.data(), f.player.metaText.data(), 1040), 0)
        << "520 units without terminator";

    Fixture empty;
    empty.Code(kTransport, 152);
    ASSERT_EQ(empty.messages.Copies().size(), 1u);
    EXPECT_EQ(empty.messages.Copies()[0].bytes, std::vector<uint8_t>(1040, 0))
        << "the cleared buffer goes out when the engine gives nothing";
}

TEST(MusicControllerTest, InitCachesTheWindowBeforeItsRecordGoesOut) {
    Fixture f;
    f.ops.Running(PeerWindow::kMain);
    f.ops.Running(PeerWindow::kSetting);
    f.record.nMusicVolume = 6;
    f.Code(144);
    EXPECT_EQ(f.events, (Events{"cache MUSIC", "copyall 197 204"}));
    ASSERT_EQ(f.messages.Copies().size(), 1u);
    EXPECT_EQ(std::memcmp(f.messages.Copies()[0].bytes.data(), &f.record, sizeof(f.record)), 0);
    EXPECT_EQ(f.ops.Calls(), (std::vector<std::string>{"hide MAIN", "hide SETTING"}));
}

TEST(MusicControllerTest, CloseReturnsToTheMainMenuWithoutNavigation) {
    Fixture f;
    f.ops.Running(PeerWindow::kMain);
    f.ops.Running(PeerWindow::kMusic);
    f.record.nCurrentScreen = 3;
    f.Code(27);
    EXPECT_EQ(f.ops.Calls(), (std::vector<std::string>{"focus MAIN", "show MAIN", "timer 2 300000",
                                                       "post MUSIC 1 85"}));
    EXPECT_FALSE(f.ops.Cached(PeerWindow::kMusic));
    EXPECT_EQ(f.record.nCurrentScreen, 0);
}

TEST(MusicControllerTest, CloseReturnsToTheNavigationWhenItRuns) {
    Fixture f;
    f.ops.Running(PeerWindow::kMain);
    f.ops.Running(PeerWindow::kNavi);
    f.ops.Running(PeerWindow::kMusic);
    f.record.nCurrentScreen = 3;
    f.Code(27);
    EXPECT_EQ(f.ops.Calls(), (std::vector<std::string>{"navi 1038", "raise NAVI", "foreground NAVI",
                                                       "post MUSIC 1 85"}));
    EXPECT_FALSE(f.ops.Cached(PeerWindow::kMusic));
    EXPECT_EQ(f.record.nCurrentScreen, 3) << "the navigation's own messages set the screen";
}

TEST(MusicControllerTest, AMusicThatClosedItselfAndIsNotGoneYetIsWaitedForByTheNextStart) {
    Fixture f;
    f.ops.Running(PeerWindow::kMusic);
    f.ops.IgnoresClose(ipc::title::MUSIC);
    f.Code(27);
    f.ops.ClearCalls();
    f.global.RunMusic();
    EXPECT_EQ(f.ops.Calls(),
              (std::vector<std::string>{"await-end MUSIC_WINDOW 3000", "end MUSIC_WINDOW",
                                        "launch Music.exe 1", "sleep 500"}));
}

TEST(MusicControllerTest, NoticesOnTheMusicChannel) {
    Fixture f;
    f.module.Handle(84039, 0, 0);
    f.module.Handle(84040, 0, 0);
    f.module.Handle(84042, 12, 240);
    f.module.Handle(84041, 0, 0);
    const wchar_t subtitle[] = L"line";
    f.player.HandOut(subtitle);
    f.module.Handle(84043, reinterpret_cast<WPARAM>(subtitle), 0);
    EXPECT_EQ(f.events, (Events{"post MUSIC 1 155", "post MUSIC 1 159", "copyall 158 8",
                                "post MUSIC 1 157"}));
    ASSERT_EQ(f.messages.Copies().size(), 1u);
    ipc::PositionPayload position;
    std::memcpy(&position, f.messages.Copies()[0].bytes.data(), sizeof(position));
    EXPECT_EQ(position.position, 12);
    EXPECT_EQ(position.duration, 240);
}

} // namespace
