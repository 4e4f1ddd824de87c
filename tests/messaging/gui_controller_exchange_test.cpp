// A GUI program's MessageGlobal in this process and a window "CONTROLLER"
// in another exchange codes and records; a record on the wrong channel is
// ignored.
#include "ipc/message_global.h"
#include "peer_processes.h"
#include "peer_protocol.h"
#include "recording_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

using messaging_peer::PeerProcesses;
using test_support::PumpMessagesUntil;
using test_support::RecordingWindow;

namespace {

constexpr DWORD kWaitMs = 10000;

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(GuiControllerExchange, CodesAndRecordsTravelBothWays) {
    PeerProcesses peers;
    ASSERT_TRUE(peers.Start(L"CONTROLLER"));

    const UINT controllerToGui = RegisterWindowMessageW(L"CONTROLLER_TO_GUI_MSG");
    RecordingWindow music(L"MUSIC_WINDOW", {controllerToGui});
    MessageGlobal global;
    global.init();
    ASSERT_NE(global.m_hwndController, nullptr);
    ASSERT_EQ(global.m_hwndMusicGUI, music.hwnd());

    // The init code; the controller answers with a post and two records,
    // one of them on the wrong channel.
    global.postMessageToController(messaging_peer::kMusicGuiInit, 0);
    ASSERT_TRUE(PumpMessagesUntil(
        [&] {
            return std::count_if(music.received().begin(), music.received().end(),
                                 [](const auto& m) { return m.message != WM_COPYDATA; }) == 1 &&
                   music.received().size() == 3;
        },
        kWaitMs));

    std::vector<test_support::ReceivedMessage> accepted;
    for (const auto& m : music.received()) {
        COPYDATASTRUCT arrived = {m.code, static_cast<DWORD>(m.bytes.size()), nullptr};
        if (m.message == WM_COPYDATA &&
            global.acceptCopyData(m.message, m.wParam, reinterpret_cast<LPARAM>(&arrived)))
            accepted.push_back(m);
    }
    ASSERT_EQ(accepted.size(), 1u) << "only the record on the controller's channel counts";
    EXPECT_EQ(accepted[0].code, messaging_peer::kMusicSetup);
    const ipc::SettingsRecord expected = messaging_peer::TestRecord();
    ASSERT_EQ(accepted[0].bytes.size(), 204u);
    EXPECT_EQ(std::memcmp(accepted[0].bytes.data(), &expected, 204), 0);

    const auto post = std::find_if(music.received().begin(), music.received().end(),
                                   [](const auto& m) { return m.message != WM_COPYDATA; });
    EXPECT_TRUE(global.isControllerMessage(post->message));
    EXPECT_EQ(post->wParam, messaging_peer::kMusicChannel);
    EXPECT_EQ(post->lParam, messaging_peer::kPlayStarted);

    // Sends are handled before they return, so the log has them at once.
    global.sendMessageToController(2, 146);
    const wchar_t path[] = L"\\SDMMC DISK\\Music\\a.mp3";
    const int pathBytes = static_cast<int>(std::wcslen(path) * sizeof(wchar_t));
    global.sendToControllerWithData(145, pathBytes, path);
    const int32_t volume = 9;
    global.sendToControllerWithData(150, sizeof(volume), &volume);
    global.sendToControllerWithData(150, 0, nullptr);

    const std::vector<std::string> lines = peers.Lines();
    EXPECT_TRUE(HasLine(lines, "CONTROLLER G2C 144 0"));
    EXPECT_TRUE(HasLine(lines, "CONTROLLER ANSWERED"));
    EXPECT_TRUE(HasLine(lines, "CONTROLLER G2C 2 146"));
    EXPECT_TRUE(
        HasLine(lines, messaging_peer::CopyLine("CONTROLLER", "G2C", 145, path, pathBytes)));
    EXPECT_TRUE(HasLine(lines, messaging_peer::CopyLine("CONTROLLER", "G2C", 150, &volume, 4)));
    EXPECT_TRUE(HasLine(lines, messaging_peer::CopyLine("CONTROLLER", "G2C", 150, nullptr, 0)));
}

} // namespace
