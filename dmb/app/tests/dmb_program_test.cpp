// The DMB program on its own, with a window "CONTROLLER" of the test in
// place of the controller, the stand-in receiver broadcasting the device
// image's scenario and the stand-in tuner middleware: without stored
// channels it scans the band, lists the channels and plays the first; a
// DAB station shows its label and slide; a tap and the remote's cursor
// change the channel; a weak signal shows the weak state and later a
// rescan; the close request saves DMB.cfg and ends it. Without the
// receiver its notice stays up, and the program still ends when closed.
#include "dmb_frame_logic.h"
#include "dmb_layout.h"

#include "dmb/channel_item.h"
#include "receiver_registration.h"
#include "receiver_state.h"

#include "common/dmb_config.h"
#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/settings_record.h"
#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/gui_program_test.h"
#include "testing/logs.h"
#include "testing/pixels.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace test_support;
namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;

const wchar_t kDmb[] = L"D:\\ResidentFlash\\System\\DMB.exe";
const wchar_t kDebugLog[] = L"\\TEMP\\dmb_program_test.log";
const wchar_t kDatabase[] = L"\\DataStorage\\TMDB.dat";
const wchar_t kChannelFile[] = L"\\DataStorage\\MyDmb.ch";
const wchar_t kConfigFile[] = L"\\DataStorage\\DMB.cfg";
const wchar_t kMiddlewareLog[] = L"thintdmb";

// A scan of the band and a channel start take a few seconds.
constexpr DWORD kScanLimitMs = 30000;
constexpr DWORD kPlayLimitMs = 15000;

// The default broadcast's channels as the program lists them.
const std::vector<std::wstring> kTdmbChannels = {L"KBS1 TV", L"KBS2 TV", L"MBC TV", L"YTN TV"};

// How many pixels of the screen's rectangle `match` takes.
size_t Pixels(const RECT& rect, bool (*match)(COLORREF)) {
    return CountScreenPixels(rect, match);
}

// The whole screen in a bitmap file of the device image, named in a
// failed expectation's message.
std::string SaveScreen(const std::wstring& name) {
    const std::wstring path = L"\\TEMP\\" + name + L".bmp";
    return SaveScreenBitmap(path) ? std::string(path.begin(), path.end()) : "(not saved)";
}

bool IsWhite(COLORREF c) {
    return GetRValue(c) > 0xE0 && GetGValue(c) > 0xE0 && GetBValue(c) > 0xE0;
}
bool IsBlack(COLORREF c) {
    return GetRValue(c) < 0x20 && GetGValue(c) < 0x20 && GetBValue(c) < 0x20;
}
bool IsRed(COLORREF c) {
    return GetRValue(c) > 0xC0 && GetGValue(c) < 0x50 && GetBValue(c) < 0x50;
}
// The list's marked row colour 0xB89A00 and its antialiased edges.
bool IsMarked(COLORREF c) {
    return GetBValue(c) > 0x90 && GetGValue(c) > 0x70 && GetRValue(c) < 0x40;
}
bool IsDark(COLORREF c) {
    return GetRValue(c) < 0x50 && GetGValue(c) < 0x50 && GetBValue(c) < 0x50;
}
// The radio slide's blue gradient.
bool IsSlideBlue(COLORREF c) {
    return GetBValue(c) > 0x80 && GetBValue(c) > GetRValue(c) + 0x40;
}

std::wstring Label(const dmb::ChannelItem& item) {
    return std::wstring(item.wszLabel);
}

// The list's row i, at its middle.
POINT RowCentre(int row) {
    const RECT& first = dmb::kDmbList.firstRow;
    const int pitch = first.bottom - first.top;
    return {(first.left + first.right) / 2, (first.top + first.bottom) / 2 + row * pitch};
}
POINT ButtonCentre(int button) {
    const dmb::DmbButtonLayout& b = dmb::kDmbButtons[button];
    return {b.x + b.width / 2, b.y + b.height / 2};
}

class DmbProgramTest : public GuiProgramTest {
  protected:
    DmbProgramTest()
        : GuiProgramTest({kDmb, ipc::title::DMB, dmb::kDmbViewId, g2c::DMB_GUI_INIT}) {}

    void SetUp() override {
        GuiProgramTest::SetUp();
        for (const wchar_t* file : {kDatabase, kChannelFile, kConfigFile})
            DeleteFileW(file);
        DeleteFileW(kDebugLog);
        ClearLog(kMiddlewareLog);
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", kDebugLog);
        // A signal a failed test left set would greet this one.
        SignalAsScenario();
        m_closeDmb = RegisterWindowMessageW(ipc::message_name::CLOSE_DMB_APPLICATION);
    }

    void TearDown() override {
        GuiProgramTest::TearDown();
        SignalAsScenario();
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
    }

    void Register() {
        m_receiver = std::make_unique<receiver_standin::ScopedReceiverDriver>();
        ASSERT_TRUE(m_receiver->registered());
    }

    // Started with no stored channel: the scan runs to its end and the
    // first channel starts.
    void StartAndScan() {
        Register();
        Start(L"1");
        SendRecord(dmb::kLayoutNormal);
        ShowOnScreen();
        ASSERT_TRUE(WaitFor([] { return FileExists(kChannelFile); }, kScanLimitMs))
            << "the scan wrote no channel list\n"
            << DebugLog();
        ASSERT_TRUE(WaitForLogLine(kMiddlewareLog, "TM_Player_Open 0 1 -> 1", kPlayLimitMs))
            << "the first channel was not opened";
    }

    // The settings record as the controller answers the init code.
    void SendRecord(int32_t layout) {
        ipc::SettingsRecord record;
        record.nDmbLayout = layout;
        record.nSystemVolume = 6;
        COPYDATASTRUCT copy = {ipc::copydata_to_gui::CONTROLLER_2_DMB_GUI_SETUP, sizeof record,
                               &record};
        DWORD_PTR result = 0;
        ASSERT_NE(SendMessageTimeoutW(m_frame, WM_COPYDATA, m_controllerToGui,
                                      reinterpret_cast<LPARAM>(&copy), SMTO_NORMAL, kLimitMs,
                                      &result),
                  0);
    }

    std::string DebugLog() const { return ReadFileText(kDebugLog); }
    bool DebugLogHas(const std::string& text) const {
        return DebugLog().find(text) != std::string::npos;
    }
    size_t DebugLogCount(const std::string& text) const {
        const std::string log = DebugLog();
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    }
    size_t MiddlewareLines(const std::string& start) const {
        size_t n = 0;
        for (const std::string& line : LogLines(kMiddlewareLog))
            n += line.rfind(start, 0) == 0;
        return n;
    }
    bool WaitForMiddlewareLines(const std::string& start, size_t count, DWORD limitMs) const {
        return WaitFor([&] { return MiddlewareLines(start) >= count; }, limitMs);
    }

    void TapButton(int button) { Tap(ButtonCentre(button)); }
    void Remote(uint32_t key) {
        ASSERT_TRUE(PostMessageW(m_frame, ipc::fixed_message::REMOTE_MESSAGE, key, 0));
    }
    void SetSignal(uint32_t ber, uint32_t cer) {
        m_shared.Change([&](receiver_standin::ReceiverState& s) {
            s.overrideSignal = 1;
            s.ber = ber;
            s.cer = cer;
            s.snr = 3;
            s.rssi = 10;
        });
    }
    void SignalAsScenario() {
        m_shared.Change([](receiver_standin::ReceiverState& s) { s.overrideSignal = 0; });
    }

    // The close request as the controller sends it; true when the program
    // ended with code 1.
    bool CloseAndWait() {
        DWORD_PTR result = 0;
        SendMessageTimeoutW(m_frame, m_closeDmb, 0, 0, SMTO_ABORTIFHUNG, kLimitMs, &result);
        return m_process->WaitForExit(kLimitMs) && m_process->ExitCode() == 1;
    }

    std::unique_ptr<receiver_standin::ScopedReceiverDriver> m_receiver;
    receiver_standin::SharedReceiver m_shared;
    UINT m_closeDmb = 0;
};

TEST_F(DmbProgramTest, ScansTheBandListsTheChannelsAndPlaysTheFirst) {
    StartAndScan();
    EXPECT_TRUE(DebugLogHas("DMB Scan Percent")) << "the scan reported its progress";
    EXPECT_TRUE(DebugLogHas("UM_DMB_SCAN")) << DebugLog();
    EXPECT_TRUE(DebugLogHas("Play Channel KBS1 TV")) << DebugLog();
    EXPECT_TRUE(WaitForMiddlewareLines("video stream", 1, kPlayLimitMs))
        << "the video stream reached the player";
    EXPECT_EQ(Count(g2c::DMB_GUI_SET_LAYOUT, 0), 1u) << "the record's layout is told back";

    // The channel file: the header, then every service found, in order.
    const std::vector<uint8_t> file = ReadFileBytes(kChannelFile);
    ASSERT_GE(file.size(), 76u);
    EXPECT_EQ(std::memcmp(file.data(), "DMBCH@\0\0\x00\x00\x80\x3F", 12), 0);
    uint32_t count = 0;
    std::memcpy(&count, file.data() + 12, 4);
    ASSERT_EQ(file.size(), 76u + count * sizeof(dmb::ChannelItem));
    std::vector<std::wstring> tdmb;
    for (uint32_t i = 0; i < count; ++i) {
        dmb::ChannelItem item;
        std::memcpy(&item, file.data() + 76 + i * sizeof item, sizeof item);
        EXPECT_EQ(item.bCheck, 1);
        if (item.nType == dmb::kChannelTdmb)
            tdmb.push_back(Label(item));
    }
    EXPECT_EQ(tdmb, kTdmbChannels);

    // The stored configuration: volume 8, the T-DMB list, its first channel.
    const std::vector<uint8_t> config = ReadFileBytes(kConfigFile);
    ASSERT_EQ(config.size(), sizeof(dmb::DmbConfigInfo));
    const int32_t expected[4] = {8, 0, 0, 0};
    EXPECT_EQ(std::memcmp(config.data(), expected, sizeof expected), 0);

    // On the screen: the clock, the list's rows with the first marked.
    ASSERT_TRUE(WaitFor([] { return Pixels({555, 11, 743, 32}, IsWhite) > 20; }))
        << "the clock is drawn";
    ASSERT_TRUE(WaitFor([] {
        const POINT row = RowCentre(0);
        return Pixels({524, row.y - 12, 679, row.y + 12}, IsMarked) > 20;
    })) << "the first row is marked";
    const POINT second = RowCentre(1);
    EXPECT_GT(Pixels({524, second.y - 12, 679, second.y + 12}, IsDark), 20u)
        << "the second row's name is drawn";
}

TEST_F(DmbProgramTest, ADabStationShowsItsLabelAndSlide) {
    StartAndScan();
    TapButton(dmb::kBtnMode);
    ASSERT_TRUE(WaitForLogLine(kMiddlewareLog, "TM_DAB_Play", kPlayLimitMs))
        << "the DAB list's first station plays";
    EXPECT_TRUE(WaitFor([&] { return DebugLogHas("Play Channel KBS 1FM"); }, kPlayLimitMs));
    ASSERT_TRUE(WaitFor([&] { return DebugLogHas("OnSLSDisplay"); }, kPlayLimitMs))
        << "no slide came\n"
        << DebugLog();
    ASSERT_TRUE(WaitFor([&] { return DebugLogHas("OnDLSDisplay"); }, kPlayLimitMs))
        << "no label came";
    ShowOnScreen();
    // The slide fills the panel; the label is painted over its top (word
    // breaks put it there) with its black shadow.
    EXPECT_TRUE(WaitFor([] { return Pixels({110, 90, 440, 200}, IsSlideBlue) > 10000; }))
        << "the slide is in the panel";
    EXPECT_TRUE(WaitFor([] { return Pixels({94, 79, 463, 140}, IsBlack) > 30; }))
        << "the label is painted; the screen is in " << SaveScreen(L"dmb_dab_label");
    const std::vector<uint8_t> config = ReadFileBytes(kConfigFile);
    ASSERT_EQ(config.size(), 16u);
    int32_t mode = -1;
    std::memcpy(&mode, config.data() + 4, 4);
    EXPECT_EQ(mode, 1) << "the DAB list is stored";
}

TEST_F(DmbProgramTest, ATapAndTheRemoteCursorChangeTheChannel) {
    StartAndScan();
    Tap(RowCentre(1));
    ASSERT_TRUE(WaitFor([&] { return DebugLogHas("Play Channel KBS2 TV"); }, kPlayLimitMs))
        << DebugLog();
    ASSERT_TRUE(WaitForMiddlewareLines("TM_Player_Open", 2, kPlayLimitMs));

    // The remote's keys move the cursor when the DMB is in front or a
    // window "Test" exists; the channel plays when the cursor rests.
    PeerWindow test(L"Test");
    Remote(dmb::kKeyDown);
    Remote(dmb::kKeyDown);
    ASSERT_TRUE(WaitFor([&] { return DebugLogHas("Play Channel YTN TV"); }, kPlayLimitMs))
        << DebugLog();
    Remote(dmb::kKeyDown); // from the last row to the first
    ASSERT_TRUE(WaitFor([&] { return DebugLogCount("Play Channel KBS1 TV") >= 2; }, kPlayLimitMs));
    EXPECT_TRUE(WaitForMiddlewareLines("TM_Player_Open", 4, kPlayLimitMs));
}

// The panel as the status texts show it: plain black with red writing;
// while the video plays the picture shows through instead.
bool PanelShowsAMessage() {
    const RECT panel = {94, 79, 463, 369};
    const size_t pixels = static_cast<size_t>(369) * 290;
    return Pixels(panel, IsBlack) > pixels * 3 / 4 && Pixels(panel, IsRed) > 30;
}

TEST_F(DmbProgramTest, AWeakSignalShowsTheWeakStateThenARescan) {
    StartAndScan();
    ASSERT_TRUE(WaitFor([&] { return DebugLogHas("UM_DMB_PLAY HERE 2"); }, kPlayLimitMs))
        << "the video started";
    ASSERT_TRUE(WaitFor([] { return !PanelShowsAMessage(); })) << "the picture is shown";
    SetSignal(15000, 16000);
    // The signal watch takes 2 s to see it, the weak-signal text 5 s more.
    ASSERT_TRUE(WaitFor(PanelShowsAMessage, kLimitMs + 5000))
        << "the weak-signal text is shown; the screen is in "
        << SaveScreen(L"dmb_weak_signal");
    // The rescan three minutes later, its timer's expiry handed over at once.
    const size_t scans = DebugLogCount("UM_DMB_SCAN");
    ASSERT_TRUE(PostMessageW(m_frame, WM_TIMER, 4, 0));
    ASSERT_TRUE(WaitFor([&] { return DebugLogCount("UM_DMB_SCAN") > scans + 1; }, kScanLimitMs))
        << "a rescan ran to its end\n"
        << DebugLog();
}

TEST_F(DmbProgramTest, TheCloseRequestSavesTheConfigurationAndEndsTheProgram) {
    StartAndScan();
    TapButton(dmb::kBtnVolumeDown);
    ASSERT_TRUE(WaitFor([&] {
        for (const PeerWindow::Message& m : m_controller.Received())
            if (m.message == m_guiToController && m.wParam == g2c::DMB_GUI_SET_VOLUME &&
                m.lParam == 7)
                return true;
        return false;
    })) << "the volume sent to the controller";
    Tap(RowCentre(2));
    ASSERT_TRUE(WaitFor([&] { return DebugLogHas("Play Channel MBC TV"); }, kPlayLimitMs));
    ASSERT_TRUE(CloseAndWait());
    EXPECT_TRUE(DebugLogHas("Special Close DMB is call"));
    const std::vector<uint8_t> config = ReadFileBytes(kConfigFile);
    ASSERT_EQ(config.size(), 16u);
    const int32_t expected[4] = {7, 0, 2, 0};
    EXPECT_EQ(std::memcmp(config.data(), expected, sizeof expected), 0);
    EXPECT_TRUE(LogHas(kMiddlewareLog, "TM_Player_Delete"));
    EXPECT_TRUE(LogHas(kMiddlewareLog, "TM_DAB_Close"));
    // The receiver is free for the traffic shell.
    EXPECT_EQ(m_shared.Snapshot().holderProcess, 0u);
}

TEST_F(DmbProgramTest, WithoutTheReceiverItsNoticeStaysUpAndTheProgramStillEnds) {
    // No stand-in receiver: opening "DMB1:" fails.
    m_process = std::make_unique<StartedProcess>(kDmb, L"1");
    ASSERT_TRUE(m_process->Started());
    m_frame = WaitForWindow(ipc::title::DMB);
    ASSERT_NE(m_frame, nullptr);
    HWND notice = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        notice = FindWindowW(L"#32770", nullptr);
        return notice != nullptr && IsWindowVisible(notice);
    })) << "the notice is shown";
    std::wstring text;
    for (HWND line = FindWindowExW(notice, nullptr, L"Static", nullptr); line != nullptr;
         line = FindWindowExW(notice, line, L"Static", nullptr)) {
        wchar_t buffer[64] = {};
        if (GetWindowTextW(line, buffer, 64) > 0)
            text = buffer;
    }
    EXPECT_EQ(text, L"Modem initialize error.");
    EXPECT_EQ(Count(g2c::DMB_GUI_INIT), 0u) << "the start-up waits for the notice";
    ASSERT_TRUE(CloseAndWait()) << "the close request ends the program under its notice";
    EXPECT_FALSE(FileExists(kConfigFile)) << "nothing read, nothing written";
}

} // namespace
