// The DMB screen in the running unit, from a first start without stored
// channels: tapping DMB on the main menu starts the DMB program, which
// scans the band with its progress on the screen, lists the channels and
// plays the first; a tap and the remote's cursor key (pressed with the
// board's tool) change the channel; a
// weak signal on the stand-in receiver shows the weak state and leads to
// a rescan; the close key leaves the screen, the program saves DMB.cfg
// and the channel list and ends, and the controller starts the traffic
// shell again, which takes the receiver back.
#include "unit_run.h"

#include "main_menu_buttons.h"
#include "receiver_state.h"

#include "common/dmb_config.h"
#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/logs.h"
#include "testing/pixels.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using system_test::SaveScreen;
using test_support::WaitFor;
namespace title = ipc::title;

constexpr DWORD kBootLimitMs = 20000;
constexpr DWORD kSwitchLimitMs = 15000;
constexpr DWORD kScanLimitMs = 30000;
// The signal watch sees a weak signal within 2 s, the text follows 5 s later.
constexpr DWORD kWeakSignalLimitMs = 15000;

const wchar_t kDebugLog[] = L"D:\\TEMP\\dmb_system_test.log";
const wchar_t kChannelFile[] = L"\\DataStorage\\MyDmb.ch";
const wchar_t kDmbConfig[] = L"\\DataStorage\\DMB.cfg";
const wchar_t kMiddlewareLog[] = L"thintdmb";
const wchar_t kBoardTool[] = L"D:\\ResidentFlash\\System\\BoardTool.exe";

// The DMB screen's places: the video panel, a list row, the close key.
constexpr RECT kPanel = {94, 79, 463, 369};
constexpr RECT kClock = {555, 11, 743, 32};
constexpr int kRowX = 600, kFirstRowY = 106, kRowPitch = 46;
constexpr int kCloseX = 762, kCloseY = 20;

bool IsBlack(COLORREF c) {
    return GetRValue(c) < 0x20 && GetGValue(c) < 0x20 && GetBValue(c) < 0x20;
}
bool IsRed(COLORREF c) {
    return GetRValue(c) > 0xC0 && GetGValue(c) < 0x50 && GetBValue(c) < 0x50;
}
bool IsWhite(COLORREF c) {
    return GetRValue(c) > 0xE0 && GetGValue(c) > 0xE0 && GetBValue(c) > 0xE0;
}
// The list's marked row colour 0xB89A00 and its antialiased edges.
bool IsMarked(COLORREF c) {
    return GetBValue(c) > 0x90 && GetGValue(c) > 0x70 && GetRValue(c) < 0x40;
}

// The panel in its plain mode with a red status text: the scan's
// progress, a channel change, the weak signal.
bool PanelShowsAMessage() {
    const size_t pixels =
        static_cast<size_t>(kPanel.right - kPanel.left) * (kPanel.bottom - kPanel.top);
    return test_support::CountScreenPixels(kPanel, IsBlack) > pixels * 3 / 4 &&
           test_support::CountScreenPixels(kPanel, IsRed) > 30;
}

class DmbSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* t : system_test::UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, t), nullptr)
                << "a window of an earlier run is still there";
        system_test::EmptyDataStorage();
        // The first start without the driving warning, so DMB comes at once.
        ipc::SettingsRecord record;
        record.bWarnScreen = 0;
        ASSERT_TRUE(test_support::WriteFileBytes(storage::kConfigFile, &record, sizeof record));
        test_support::ClearLog(kMiddlewareLog);
        SignalAsScenario();
        ASSERT_TRUE(m_unit.Start());
        ASSERT_TRUE(WaitFor([] { return system_test::IsShown(title::MAINSCREEN); }, kBootLimitMs));
        m_menu =
            FindWindowExW(FindWindowW(nullptr, title::MAINSCREEN), nullptr, nullptr, L"ViewWindow");
        ASSERT_NE(m_menu, nullptr);
    }

    void TearDown() override {
        EXPECT_TRUE(m_unit.End());
        SignalAsScenario();
        system_test::EmptyDataStorage();
    }

    bool LogHas(const std::string& text) const {
        return m_unit.DebugLog().find(text) != std::string::npos;
    }
    size_t LogCount(const std::string& text) const { return m_unit.CountInLog(text); }

    void SetWeakSignal() {
        m_shared.Change([](receiver_standin::ReceiverState& s) {
            s.overrideSignal = 1;
            s.ber = 15000;
            s.cer = 16000;
            s.snr = 3;
            s.rssi = 10;
        });
    }
    void SignalAsScenario() {
        m_shared.Change([](receiver_standin::ReceiverState& s) { s.overrideSignal = 0; });
    }

    system_test::UnitRun m_unit{kDebugLog};
    receiver_standin::SharedReceiver m_shared;
    HWND m_menu = nullptr;
};

TEST_F(DmbSystemTest, FromTheMainMenuTheDmbScansPlaysAndHandsTheReceiverBack) {
    const MainMenuButton& dmb = kMainMenuButtons[1];
    ASSERT_TRUE(system_test::Tap(m_menu, dmb.x + 10, dmb.y + 10));
    HWND frame = test_support::WaitForWindow(title::DMB, kSwitchLimitMs);
    ASSERT_NE(frame, nullptr) << m_unit.DebugLog();
    // The title comes with the frame's creation, the screen window after
    // the tuner is set up.
    HWND view = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] { return (view = FindWindowExW(frame, nullptr, nullptr, L"ViewWindow")) != nullptr; }));

    // The scan, its progress on the screen, then the list and the first
    // channel.
    bool progressShown = false;
    ASSERT_TRUE(WaitFor(
        [&] {
            if (system_test::IsShown(title::DMB) && PanelShowsAMessage())
                progressShown = true;
            return test_support::FileExists(kChannelFile);
        },
        kScanLimitMs))
        << "the scan wrote no channel list\n"
        << m_unit.DebugLog();
    EXPECT_TRUE(progressShown) << "the scan's text was on the screen";
    EXPECT_TRUE(LogHas("DMB Scan Percent"));
    ASSERT_TRUE(
        test_support::WaitForLogLine(kMiddlewareLog, "TM_Player_Open 0 1 -> 1", kSwitchLimitMs))
        << m_unit.DebugLog();
    EXPECT_TRUE(WaitFor([&] { return LogHas("Play Channel KBS1 TV"); }, kSwitchLimitMs));
    EXPECT_TRUE(WaitFor(
        [] {
            for (const std::string& line : test_support::LogLines(kMiddlewareLog))
                if (line.rfind("video stream", 0) == 0)
                    return true;
            return false;
        },
        kSwitchLimitMs))
        << "the video stream reached the player";
    EXPECT_TRUE(LogHas("CONTROLLER___receive DMB_GUI_INIT"));
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == frame; }, kSwitchLimitMs))
        << "the controller brings the DMB to the front";
    EXPECT_FALSE(system_test::IsShown(title::MAINSCREEN));
    EXPECT_TRUE(WaitFor([] { return test_support::CountScreenPixels(kClock, IsWhite) > 20; }))
        << "the clock is drawn";
    EXPECT_TRUE(WaitFor([] {
        return test_support::CountScreenPixels({524, kFirstRowY - 12, 679, kFirstRowY + 12},
                                               IsMarked) > 20;
    })) << "the first channel's row is marked; the screen is in "
        << SaveScreen("dmb_system_first");

    // A tap on the second row, then the remote's cursor key down.
    ASSERT_TRUE(system_test::Tap(view, kRowX, kFirstRowY + kRowPitch));
    EXPECT_TRUE(WaitFor([&] { return LogHas("Play Channel KBS2 TV"); }, kSwitchLimitMs))
        << m_unit.DebugLog();
    // The remote's driver gives the cursor keys to the controller and to
    // the DMB program.
    test_support::StartedProcess tool(kBoardTool, L"key DOWN");
    ASSERT_TRUE(tool.Started());
    ASSERT_TRUE(tool.WaitForExit(kSwitchLimitMs) && tool.ExitCode() == 0);
    EXPECT_TRUE(WaitFor([&] { return LogHas("Play Channel MBC TV"); }, kSwitchLimitMs))
        << "the cursor's channel plays when it rests";
    ASSERT_TRUE(WaitFor([&] { return LogCount("UM_DMB_PLAY HERE 2") >= 3; }, kSwitchLimitMs))
        << "the third channel's video started";
    // The channel list with the third row marked, as drawn, is what a paint
    // of the whole window shows.
    EXPECT_TRUE(WaitFor([] {
        return test_support::CountScreenPixels(
                   {524, kFirstRowY + 2 * kRowPitch - 12, 679, kFirstRowY + 2 * kRowPitch + 12},
                   IsMarked) > 20;
    })) << "the third row is marked; the screen is in "
        << SaveScreen("dmb_system_third");
    EXPECT_EQ(test_support::PixelsARepaintChanges(
                  view, {524, kFirstRowY - 20, 679, kFirstRowY + 3 * kRowPitch}),
              0u);

    // A weak signal: the weak-signal text over the panel, then the rescan
    // (its three minutes handed over by posting the timer's expiry).
    ASSERT_TRUE(WaitFor([] { return !PanelShowsAMessage(); }, kSwitchLimitMs));
    SetWeakSignal();
    EXPECT_TRUE(WaitFor(PanelShowsAMessage, kWeakSignalLimitMs))
        << "the weak-signal text is shown; the screen is in " << SaveScreen("dmb_system_weak");
    // Without a signal the rescan finds nothing: no channel file, and the
    // next rescan three minutes on.
    const size_t scans = LogCount("UM_DMB_SCAN");
    const size_t plays = LogCount("UM_DMB_PLAY HERE 1");
    ASSERT_TRUE(PostMessageW(frame, WM_TIMER, 4, 0));
    EXPECT_TRUE(WaitFor([&] { return LogCount("UM_DMB_SCAN") >= scans + 2; }, kScanLimitMs))
        << "the rescan ran to its end";
    EXPECT_TRUE(WaitFor([] { return !test_support::FileExists(kChannelFile); }, kSwitchLimitMs))
        << "a scan that found nothing leaves no channel list";
    ASSERT_TRUE(WaitFor([&] { return LogCount("UM_DMB_PLAY HERE 1") > plays; }, kSwitchLimitMs))
        << "the empty list's play came";
    SignalAsScenario();
    ASSERT_TRUE(PostMessageW(frame, WM_TIMER, 4, 0));
    EXPECT_TRUE(WaitFor([&] { return LogCount("Play Channel KBS1 TV") >= 2; }, kScanLimitMs))
        << "with the signal back the next rescan finds the channels and plays the first";

    // The close key leaves the screen: the program saves and ends, the
    // main menu comes back and the traffic shell gets the receiver.
    ASSERT_TRUE(system_test::Tap(view, kCloseX, kCloseY));
    EXPECT_TRUE(WaitFor([] { return FindWindowW(nullptr, title::DMB) == nullptr; }, kSwitchLimitMs))
        << m_unit.DebugLog();
    EXPECT_TRUE(LogHas("Special Close DMB is call"));
    EXPECT_TRUE(WaitFor([] { return system_test::IsShown(title::MAINSCREEN); }, kSwitchLimitMs));
    EXPECT_TRUE(WaitFor(
        [&] {
            HWND shell = FindWindowW(nullptr, title::TPEGSHELL);
            DWORD process = 0;
            if (shell != nullptr)
                GetWindowThreadProcessId(shell, &process);
            return process != 0 && m_shared.Snapshot().holderProcess == process;
        },
        kSwitchLimitMs))
        << "the controller starts the traffic shell again and it takes the receiver";

    const std::vector<uint8_t> config = test_support::ReadFileBytes(kDmbConfig);
    ASSERT_EQ(config.size(), sizeof(dmb::DmbConfigInfo));
    const int32_t stored[4] = {8, 0, 0, 0}; // the rescan started the list over
    EXPECT_EQ(std::memcmp(config.data(), stored, sizeof stored), 0);
    const std::vector<uint8_t> channels = test_support::ReadFileBytes(kChannelFile);
    ASSERT_GE(channels.size(), 76u);
    EXPECT_EQ(std::memcmp(channels.data(), "DMBCH@\0\0\x00\x00\x80\x3F", 12), 0);
    uint32_t count = 0;
    std::memcpy(&count, channels.data() + 12, 4);
    EXPECT_EQ(channels.size(), 76u + 151u * count);
    EXPECT_GE(count, 4u);
    // Each item begins with its label, 65 UTF-16 characters. The default
    // broadcast's Korean labels come from the receiver in code page 949
    // and must read back as Hangul.
    std::vector<std::wstring> labels;
    for (size_t at = 76; at + 151 <= channels.size(); at += 151) {
        wchar_t label[65];
        std::memcpy(label, channels.data() + at, sizeof label);
        labels.emplace_back(label, wcsnlen(label, 65));
    }
    std::wstring listed;
    for (const std::wstring& label : labels)
        listed += L"[" + label + L"]";
    EXPECT_NE(std::find(labels.begin(), labels.end(), L"YTN \xB77C\xB514\xC624"), labels.end())
        << "YTN 라디오 in the stored list: " << ::testing::PrintToString(listed);
}

} // namespace
