// The controller from the device image plays a song with the simulated
// engine for a stand-in music window of the test: the window starts as the
// music program does, sends the path of a WAV file on the SD card, and hears
// the play start (155), the positions (158, to every cached window), the
// track information it asks for (160) and the end of the file (157); a
// file that is not there comes back as a failed play (156).
#include "media_files.h"
#include "recording_window.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/payloads.h"
#include "common/window_titles.h"

#include <ce/copy_data.h>
#include <ce/process_start.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using test_support::PumpMessagesUntil;
using Received = test_support::ReceivedMessage;

constexpr wchar_t kController[] = L"D:\\ResidentFlash\\System\\Controller.exe";
constexpr wchar_t kFolder[] = L"\\SDMMC DISK\\RelayTest";
constexpr wchar_t kSong[] = L"\\SDMMC DISK\\RelayTest\\song.wav";
// Six seconds of sound at twice the real speed: the song ends after about
// three seconds, with position reports on the way.
constexpr int kSongMs = 6000;
constexpr wchar_t kEngineSpeed[] = L"speed 2";
constexpr DWORD kStartLimitMs = 20000;
constexpr DWORD kReplyLimitMs = 10000;
constexpr DWORD kSongLimitMs = 30000;

constexpr WPARAM kMusicChannel = ipc::channel::CONTROLLER_2_MUSIC_GUI;

const UINT g_guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
const UINT g_controllerToGui = RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);

bool IsChannelCode(const Received& message, uint32_t code) {
    return message.message == g_controllerToGui && message.wParam == kMusicChannel &&
           static_cast<uint32_t>(message.lParam) == code;
}

// A record on the controller's channel.
bool IsCopy(const Received& message, uint32_t code) {
    return message.message == WM_COPYDATA && message.wParam == g_controllerToGui &&
           message.code == code;
}

HWND Controller() {
    return FindWindowW(nullptr, ipc::title::CONTROLLER);
}

// Index of the first message that matches, or -1.
template <typename Match> int IndexOf(const std::vector<Received>& messages, Match match) {
    const auto found = std::find_if(messages.begin(), messages.end(), match);
    return found == messages.end() ? -1 : static_cast<int>(found - messages.begin());
}

class RelayPlaybackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(Controller(), nullptr) << "a controller of an earlier test still runs";
        ASSERT_NE(m_music.hwnd(), nullptr);
        ASSERT_TRUE(CreateDirectoryW(kFolder, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
        ASSERT_TRUE(testmedia::WriteBytes(kSong, testmedia::WaveBytes(kSongMs)));

        // The engine reads its clock speed from the environment it starts in.
        ASSERT_TRUE(SetEnvironmentVariableW(L"CIPLSIM_CONTROL", kEngineSpeed));
        ce::StartOptions options;
        options.readyTimeoutMs = kStartLimitMs;
        options.readyWindowTitle = ipc::title::CONTROLLER;
        m_controller = ce::StartProgram(kController, nullptr, options);
        SetEnvironmentVariableW(L"CIPLSIM_CONTROL", nullptr);
        ASSERT_TRUE(m_controller.ready) << "the controller did not come up";
    }

    void TearDown() override {
        if (m_controller.started) {
            if (HWND frame = Controller())
                PostMessageW(frame, WM_CLOSE, 0, 0);
            // The media object reports its last position while it closes.
            const bool ended = PumpMessagesUntil(
                [&] { return WaitForSingleObject(m_controller.info.hProcess, 0) == WAIT_OBJECT_0; },
                kReplyLimitMs);
            if (!ended)
                TerminateProcess(m_controller.info.hProcess, 1);
            EXPECT_TRUE(ended) << "the controller did not end when its frame was closed";
            CloseHandle(m_controller.info.hThread);
            CloseHandle(m_controller.info.hProcess);
        }
        DeleteFileW(kSong);
        RemoveDirectoryW(kFolder);
    }

    // The music program's start: its init code, answered with the record.
    void StartAsTheMusicProgram() {
        ASSERT_TRUE(PostMessageW(Controller(), g_guiToController,
                                 ipc::gui_to_controller::MUSIC_GUI_INIT, 0));
        ASSERT_TRUE(Await(
            [](const Received& m) {
                return IsCopy(m, ipc::copydata_to_gui::CONTROLLER_2_MUSIC_GUI_SETUP);
            },
            kReplyLimitMs))
            << "no settings record for the music program";
    }

    // The path as the music program sends it: UTF-16 without terminator.
    bool SendPath(const std::wstring& path) {
        return ce::SendCopyData(Controller(), g_guiToController,
                                ipc::copydata_to_controller::MUSIC_GUI_PLAY_FILE, path.data(),
                                static_cast<DWORD>(path.size() * sizeof(wchar_t)), kReplyLimitMs);
    }

    // A transport request, sent as the music program sends it.
    bool SendTransport(LPARAM request) {
        DWORD_PTR answer = 0;
        return SendMessageTimeoutW(Controller(), g_guiToController,
                                   ipc::gui_to_controller::MUSIC_GUI_TRANSPORT, request,
                                   SMTO_NORMAL, kReplyLimitMs, &answer) != 0;
    }

    template <typename Match> bool Await(Match match, DWORD limitMs) {
        return PumpMessagesUntil([&] { return IndexOf(m_music.received(), match) >= 0; }, limitMs);
    }

    test_support::RecordingWindow m_music{ipc::title::MUSIC, {g_controllerToGui}};
    ce::StartedProgram m_controller;
};

TEST_F(RelayPlaybackTest, PlaysASongToItsEndForTheMusicProgram) {
    StartAsTheMusicProgram();
    ASSERT_TRUE(SendPath(kSong));

    ASSERT_TRUE(Await([](const Received& m) { return IsChannelCode(m, 155); }, kReplyLimitMs))
        << "no play-started code";
    // After the play started the music program asks for the track
    // information; a WAV has no tags, so the cleared block comes back.
    ASSERT_TRUE(SendTransport(ipc::music_transport::MUSIC_GUI_GET_META));
    ASSERT_TRUE(Await([](const Received& m) { return IsCopy(m, 160); }, kReplyLimitMs))
        << "no track information";
    ASSERT_TRUE(Await([](const Received& m) { return IsChannelCode(m, 157); }, kSongLimitMs))
        << "no end of file";

    const std::vector<Received> messages = m_music.received();
    const int started = IndexOf(messages, [](const Received& m) { return IsChannelCode(m, 155); });
    const int ended = IndexOf(messages, [](const Received& m) { return IsChannelCode(m, 157); });
    EXPECT_LT(started, ended);
    EXPECT_EQ(IndexOf(messages, [](const Received& m) { return IsChannelCode(m, 156); }), -1);

    const int meta = IndexOf(messages, [](const Received& m) { return IsCopy(m, 160); });
    EXPECT_EQ(messages[meta].bytes, std::vector<uint8_t>(sizeof(ipc::TrackInfoPayload), 0));

    // The positions up to the end: {position, duration} in seconds, the
    // duration of the song, the position moving forward within it and never
    // back: the engine keeps its position at the end of the file.
    std::vector<ipc::PositionPayload> positions;
    for (int i = 0; i < ended; ++i) {
        if (!IsCopy(messages[i], ipc::copydata_to_gui::CONTROLLER_2_MUSIC_GUI_POSITION))
            continue;
        ASSERT_EQ(messages[i].bytes.size(), sizeof(ipc::PositionPayload)) << "record " << i;
        ipc::PositionPayload position;
        std::memcpy(&position, messages[i].bytes.data(), sizeof(position));
        if (position.duration != 0)
            positions.push_back(position);
    }
    ASSERT_FALSE(positions.empty()) << "no position with the song's duration";
    int last = -1;
    bool moved = false;
    for (const ipc::PositionPayload& position : positions) {
        EXPECT_EQ(position.duration, kSongMs / 1000);
        EXPECT_LE(position.position, kSongMs / 1000);
        EXPECT_GE(position.position, last) << "the position went back";
        moved = moved || position.position > 0;
        last = position.position;
    }
    EXPECT_TRUE(moved) << "the position never moved before the end";
}

TEST_F(RelayPlaybackTest, AFileThatIsNotThereComesBackAsAFailedPlay) {
    StartAsTheMusicProgram();
    ASSERT_TRUE(SendPath(L"\\SDMMC DISK\\RelayTest\\missing.wav"));
    ASSERT_TRUE(Await([](const Received& m) { return IsChannelCode(m, 156); }, kReplyLimitMs))
        << "no play-failed code";
    EXPECT_EQ(IndexOf(m_music.received(), [](const Received& m) { return IsChannelCode(m, 155); }),
              -1);
}

} // namespace
