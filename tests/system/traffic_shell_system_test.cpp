// The traffic shell in the running unit, with the stand-in receiver
// broadcasting a scenario of the test's own: at boot it scans, tunes the
// TPEG service and forwards its bytes to the TPEG decoder, and broadcasts
// the antenna level; the DMB screen takes the receiver from it and gives
// it back when the DMB program closes; a bad signal restarts it after ten
// seconds unless a good level comes first.
#include "unit_run.h"

#include "receiver_fixture.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include <program_test_support.h>

#include "testing/logs.h"
#include "testing/peer_window.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using test_support::ProcessOfWindow;
using test_support::WaitFor;
namespace g2c = ipc::gui_to_controller;
namespace title = ipc::title;

constexpr DWORD kBootLimitMs = 20000;
// A scan of the band: 21 tunes and a second's settling per multiplex.
constexpr DWORD kTuneLimitMs = 30000;
constexpr DWORD kLimitMs = 15000;
constexpr uint32_t kYtn = 207008;

const wchar_t kDebugLog[] = L"D:\\TEMP\\traffic_shell_system_test.log";
const wchar_t kReceivedTpeg[] = L"\\TEMP\\TpegParser.dat";
const wchar_t kReceiverTool[] = L"D:\\ResidentFlash\\System\\ReceiverTool.exe";
const char kRestartLine[] = "TID_RESCAN -- (533)";

std::vector<uint8_t> ReadAll(const wchar_t* path) {
    std::vector<uint8_t> bytes;
    FILE* file = _wfopen(path, L"rb");
    if (file == nullptr)
        return bytes;
    uint8_t buffer[16384];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + got);
    std::fclose(file);
    return bytes;
}

bool RunReceiverTool(const wchar_t* arguments) {
    test_support::StartedProcess tool(kReceiverTool, arguments);
    DWORD code = 1;
    return tool.Started() && tool.WaitForExit(10000) && GetExitCodeProcess(tool.Handle(), &code) &&
           code == 0;
}

class TrafficShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* t : system_test::UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, t), nullptr)
                << "a window of an earlier run is still there";
        ASSERT_TRUE(m_broadcast.Ready());
        system_test::EmptyDataStorage();
        // The DMB screen without its warning popup first.
        ipc::SettingsRecord record;
        record.bWarnScreen = 0;
        FILE* file = _wfopen(storage::kConfigFile, L"wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(&record, 1, sizeof(record), file), sizeof(record));
        std::fclose(file);
        DeleteFileW(kReceivedTpeg);
        test_support::ClearLog(L"TpegParser");
        m_antennaLevel = RegisterWindowMessageW(ipc::message_name::ANTENNA_LEVEL);
        m_guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
        ASSERT_TRUE(m_run.Start());
        ASSERT_TRUE(WaitFor([] { return system_test::IsShown(title::MAINSCREEN); }, kBootLimitMs))
            << m_run.DebugLog();
    }

    void TearDown() override {
        EXPECT_TRUE(m_run.End());
        m_broadcast.SignalAsScenario();
        system_test::EmptyDataStorage();
    }

    // The traffic shell holds the receiver and decodes its TPEG service.
    bool WaitForShellTuned(DWORD limitMs) {
        return WaitFor(
            [&] {
                return m_broadcast.DecodesOneServiceFor(ProcessOfWindow(title::TPEGSHELL), kYtn);
            },
            limitMs);
    }

    void PostToController(uint32_t code) {
        HWND controller = FindWindowW(nullptr, title::CONTROLLER);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(PostMessageW(controller, m_guiToController, code, 0));
    }

    receiver_test::TestBroadcast m_broadcast{L"traffic_shell_system_test",
                                             receiver_test::TwoMultiplexScenario(),
                                             receiver_test::TwoMultiplexStreams()};
    test_support::PeerWindow m_listener{L"ANTENNA_LEVEL_LISTENER"};
    system_test::UnitRun m_run{kDebugLog};
    UINT m_antennaLevel = 0;
    UINT m_guiToController = 0;
};

TEST_F(TrafficShellTest, AtBootTheShellTunesTheTpegServiceAndItsBytesReachTheDecoder) {
    ASSERT_TRUE(WaitForShellTuned(kTuneLimitMs))
        << "the weaker multiplex's TPEG service comes first" << m_run.DebugLog();
    ASSERT_TRUE(test_support::WaitForLogLine(L"TpegParser", "copy 0 14336 0", kLimitMs))
        << "seven packets a batch, wParam 0 from the traffic shell";
    ASSERT_TRUE(WaitFor([] { return ReadAll(kReceivedTpeg).size() >= 2 * 14336; }, kLimitMs));
    const std::vector<uint8_t> received = ReadAll(kReceivedTpeg);
    EXPECT_TRUE(receiver_test::IsLoopedPrefix(
        received, receiver_test::TwoMultiplexStreams().at("ytn_tpeg.bin")))
        << "in the order broadcast";

    ASSERT_TRUE(m_listener.WaitFor(m_antennaLevel, 5, kLimitMs))
        << "the antenna level (CER 2500: 5) reaches a listening window";
    EXPECT_EQ(m_run.CountInLog("Modem initialize error."), 0u);
}

TEST_F(TrafficShellTest, TheDmbScreenTakesTheReceiverAndGivesItBack) {
    ASSERT_TRUE(WaitForShellTuned(kTuneLimitMs)) << m_run.DebugLog();
    const DWORD firstShell = ProcessOfWindow(title::TPEGSHELL);

    PostToController(g2c::MAINSCREEN_TO_DMB);
    ASSERT_TRUE(WaitFor([] { return ProcessOfWindow(title::DMB) != 0; }, kLimitMs))
        << m_run.DebugLog();
    ASSERT_TRUE(WaitFor(
        [&] { return m_broadcast.State().holderProcess == ProcessOfWindow(title::DMB); }, kLimitMs))
        << "the DMB program holds the receiver\n"
        << m_run.DebugLog();
    EXPECT_EQ(m_run.CountInLog("ModemDriverInit Fail"), 0u)
        << "the traffic shell had let the receiver go before the DMB program started";
    EXPECT_EQ(FindWindowW(nullptr, title::TPEGSHELL), nullptr);

    // The DMB program's close button: three seconds after it is gone the
    // shell starts again and takes the receiver back.
    PostToController(g2c::DMB_GUI_CLOSE);
    ASSERT_TRUE(test_support::WaitUntilGone(title::DMB, kLimitMs));
    const DWORD gone = GetTickCount();
    ASSERT_TRUE(WaitFor([] { return ProcessOfWindow(title::TPEGSHELL) != 0; }, kLimitMs));
    EXPECT_GE(GetTickCount() - gone, 2500u) << "not before the controller's three seconds";
    EXPECT_NE(ProcessOfWindow(title::TPEGSHELL), firstShell) << "a new shell";
    EXPECT_TRUE(WaitForShellTuned(kLimitMs)) << "from its stored database, without a scan";
}

TEST_F(TrafficShellTest, ABadSignalRestartsAfterTenSecondsUnlessAGoodLevelComesFirst) {
    ASSERT_TRUE(WaitForShellTuned(kTuneLimitMs)) << m_run.DebugLog();
    ASSERT_TRUE(m_listener.WaitFor(m_antennaLevel, 5, kLimitMs));
    // The start itself retries once while its first scan runs.
    const size_t restartsAtStart = m_run.CountInLog(kRestartLine);

    // Weak for two watch ticks, then good again: no restart.
    ASSERT_TRUE(RunReceiverTool(L"signal weak"));
    ASSERT_TRUE(m_listener.WaitFor(m_antennaLevel, 0, kLimitMs)) << "level 0 broadcast";
    WaitFor([] { return false; }, 3000);
    ASSERT_TRUE(RunReceiverTool(L"signal scenario"));
    const size_t goodSoFar = m_listener.Received().size();
    ASSERT_TRUE(WaitFor(
        [&] {
            const auto& received = m_listener.Received();
            for (size_t i = goodSoFar; i < received.size(); ++i) {
                if (received[i].message == m_antennaLevel && received[i].wParam == 5)
                    return true;
            }
            return false;
        },
        kLimitMs));
    WaitFor([] { return false; }, 9000);
    EXPECT_EQ(m_run.CountInLog(kRestartLine), restartsAtStart)
        << "the good level cancelled the restart";

    // Weak for good: the shell restarts ten seconds after the first bad report.
    const DWORD weak = GetTickCount();
    ASSERT_TRUE(RunReceiverTool(L"signal weak"));
    ASSERT_TRUE(WaitFor([&] { return m_run.CountInLog(kRestartLine) > restartsAtStart; }, 20000))
        << m_run.DebugLog();
    const DWORD took = GetTickCount() - weak;
    EXPECT_GE(took, 9500u);
    EXPECT_LE(took, 15000u) << "ten seconds from the first bad report, which comes within 2 s";
    EXPECT_GE(m_run.CountInLog("ModemReStart() start !!"), restartsAtStart + 1);
    EXPECT_TRUE(WaitForShellTuned(kLimitMs)) << "the first restart tries the same channel again";
}

} // namespace
