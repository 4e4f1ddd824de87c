// The controller's copy to all reaches the cached windows of other
// processes in its fixed order; broadcasts reach every window; a peer
// that stopped answering does not stop the controller.
#include "messaging/controller_message_global.h"
#include "peer_processes.h"
#include "peer_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using controller::ControllerMessageGlobal;
using messaging_peer::PeerProcesses;

namespace {

constexpr DWORD kWaitMs = 10000;

// Every title of the cache.
const wchar_t* const kTitles[] = {
    L"MAINSCREEN_WINDOW", L"MUSIC_WINDOW",   L"MOVIE_WINDOW", L"PHOTO_WINDOW",
    L"SETTING_WINDOW",    L"DMB_WINDOW",     L"SCREENSAVER",  L"PAVO_PARK_LINE",
    L"TELMO_WINDOW",      L"CONTROLLER",     L"POPUP",        L"QARVI",
    L"SWIFTBAR_WINDOW",   L"UPGRADE_WINDOW",
};

std::vector<std::string> CopyLines(const std::vector<std::string>& lines) {
    std::vector<std::string> copies;
    for (const std::string& line : lines)
        if (line.find(" COPY ") != std::string::npos)
            copies.push_back(line);
    return copies;
}

class CopyToAllTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* title : kTitles)
            ASSERT_TRUE(m_peers.Start(title)) << "peer did not start";
        m_global.init();
        m_global.findWindow(PeerWindow::kPopup);
        m_global.findWindow(PeerWindow::kUpgrade);
        for (int i = 0; i < kPeerWindowCount; ++i)
            ASSERT_NE(m_global.window(static_cast<PeerWindow>(i)), nullptr) << i;
    }

    std::vector<std::string> Expected(const std::vector<std::string>& titles) const {
        std::vector<std::string> lines;
        for (const std::string& title : titles)
            lines.push_back(messaging_peer::CopyLine(title, "C2G", 196, &m_record, 204));
        return lines;
    }

    PeerProcesses m_peers;
    ControllerMessageGlobal m_global;
    const ipc::SettingsRecord m_record = messaging_peer::TestRecord();
};

TEST_F(CopyToAllTest, ReachesTheCachedWindowsInTheFixedOrder) {
    m_global.copyToAll(196, &m_record, sizeof(m_record));
    EXPECT_EQ(CopyLines(m_peers.Lines()),
              Expected({"TELMO_WINDOW", "DMB_WINDOW", "MAINSCREEN_WINDOW", "MOVIE_WINDOW",
                        "MUSIC_WINDOW", "DMB_WINDOW", "PAVO_PARK_LINE", "PHOTO_WINDOW", "POPUP",
                        "SWIFTBAR_WINDOW", "SETTING_WINDOW", "UPGRADE_WINDOW"}));
}

TEST_F(CopyToAllTest, SkipsWindowsNotRunningAndGivesTheDmbItTwice) {
    for (int i = 0; i < kPeerWindowCount; ++i)
        if (static_cast<PeerWindow>(i) != PeerWindow::kDmb)
            m_global.forgetWindow(static_cast<PeerWindow>(i));
    m_global.copyToAll(196, &m_record, sizeof(m_record));
    EXPECT_EQ(CopyLines(m_peers.Lines()), Expected({"DMB_WINDOW", "DMB_WINDOW"}));
}

TEST_F(CopyToAllTest, MediaProgramsGetTheRecordInTheirOrder) {
    m_global.copyToMediaPrograms(196, &m_record, sizeof(m_record));
    EXPECT_EQ(CopyLines(m_peers.Lines()),
              Expected({"MOVIE_WINDOW", "MUSIC_WINDOW", "PHOTO_WINDOW", "DMB_WINDOW"}));
}

TEST_F(CopyToAllTest, BroadcastsReachEveryTopLevelWindow) {
    m_global.postToAll(82, 40);
    m_global.sendToAll(164, 0);
    for (const wchar_t* title : kTitles) {
        std::string name;
        for (const wchar_t* c = title; *c != L'\0'; ++c)
            name += static_cast<char>(*c);
        EXPECT_TRUE(m_peers.WaitForLine(
            [&](const std::string& l) { return l == name + " C2G 82 40"; }, kWaitMs))
            << name;
        EXPECT_TRUE(m_peers.WaitForLine(
            [&](const std::string& l) { return l == name + " C2G 164 0"; }, kWaitMs))
            << name;
    }
}

TEST(PeerThatStopsAnswering, DoesNotStopTheController) {
    PeerProcesses peers;
    ASSERT_TRUE(peers.Start(L"SETTING_WINDOW", /*hang=*/true));
    ControllerMessageGlobal global;
    global.init();
    ASSERT_NE(global.m_hwndSettingGUI, nullptr);

    // The first send makes the peer stop in its handler; every send
    // returns all the same.
    EXPECT_EQ(global.send(PeerWindow::kSetting, 139, 0), 0);
    EXPECT_EQ(global.send(PeerWindow::kSetting, 139, 0), 0);
    const int32_t value = 1;
    EXPECT_EQ(global.copy(PeerWindow::kSetting, 196, &value, sizeof(value)), 0);
    EXPECT_TRUE(IsWindow(global.m_hwndSettingGUI));
}

} // namespace
