// The stand-ins for the outside programs and the GUI stub, each started as
// the controller starts it: its window title, what it logs, what it
// answers, and its close request.
#include "program_test_support.h"
#include "standin_layouts.h"

#include "testing/files.h"
#include "testing/logs.h"
#include "testing/peer_window.h"
#include "testing/pixels.h"
#include "testing/process.h"
#include "testing/wait.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/settings_record.h"
#include "common/window_titles.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace launcher_test;
using namespace test_support;

constexpr DWORD kLimitMs = 10000;
const std::wstring kSystem = L"D:\\ResidentFlash\\System\\";

namespace layout = standin::layout;

// Key faces in the unit's colours: a key, a selected key, the accent.
constexpr COLORREF kKeyFace = RGB(0x33, 0x46, 0x5A);
constexpr COLORREF kSelectedFace = RGB(0x4A, 0x45, 0x3A);
constexpr COLORREF kAccent = RGB(0x6C, 0xC8, 0xE0);

bool TapKey(HWND window, const RECT& key) {
    const POINT at = layout::Centre(key);
    const LPARAM position = MAKELPARAM(at.x, at.y);
    return PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, position) &&
           PostMessageW(window, WM_LBUTTONUP, 0, position);
}

// A point of a key's face beside its label, inside its edge.
POINT FaceOf(const RECT& key) {
    return {key.left + 6, (key.top + key.bottom) / 2};
}

// The argument of the last code the peer got on a message.
LPARAM LastArgument(const PeerWindow& peer, UINT message, WPARAM code) {
    LPARAM argument = -1;
    for (const auto& received : peer.Received()) {
        if (received.message == message && received.wParam == code)
            argument = received.lParam;
    }
    return argument;
}

class StandinProgramsTest : public ::testing::Test {
  protected:
    StandinProgramsTest()
        : m_guiToController(RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG)),
          m_controllerToGui(RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG)) {}

    bool SendCopy(HWND hwnd, WPARAM wParam, ULONG_PTR code, const void* data, DWORD size) {
        COPYDATASTRUCT copy = {code, size, const_cast<void*>(data)};
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(hwnd, WM_COPYDATA, wParam, reinterpret_cast<LPARAM>(&copy),
                                   SMTO_ABORTIFHUNG, 5000, &result) != 0;
    }

    const UINT m_guiToController;
    const UINT m_controllerToGui;
};

TEST_F(StandinProgramsTest, SettingsProgramReportsItselfAndLogsWhatItGets) {
    PeerWindow controller(ipc::title::CONTROLLER);
    ClearLog(L"Setting");
    StartedProcess setting((kSystem + L"Setting.exe").c_str(), L"1");
    ASSERT_TRUE(setting.Started());
    HWND window = WaitForWindow(ipc::title::SETTING, kLimitMs);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(IsWindowVisible(window)) << "it waits hidden until it is brought up";

    ASSERT_TRUE(
        controller.WaitFor(m_guiToController, ipc::gui_to_controller::SET_GUI_INIT, kLimitMs));
    for (const auto& received : controller.Received()) {
        if (received.message == m_guiToController) {
            EXPECT_EQ(reinterpret_cast<HWND>(received.lParam), window);
        }
    }

    const ipc::SettingsRecord record;
    EXPECT_TRUE(SendCopy(window, m_controllerToGui, 196, &record, sizeof record));
    PostMessageW(window, m_controllerToGui, ipc::controller_to_gui::CONTROLLER_2_SETTING_REFRESH,
                 0);
    EXPECT_TRUE(WaitForLogLine(L"Setting", "c2g 139 0", kLimitMs));
    EXPECT_TRUE(LogHas(L"Setting", "start 1"));
    EXPECT_TRUE(LogHas(L"Setting", "copy 196 204 c2g"));

    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(setting.WaitForExit(kLimitMs));
    EXPECT_TRUE(LogHas(L"Setting", "close"));
}

TEST_F(StandinProgramsTest, SettingsScreenSendsItsCodesAndShowsTheControllersAnswers) {
    namespace area = layout::settings;
    namespace g2c = ipc::gui_to_controller;
    namespace c2g = ipc::controller_to_gui;
    PeerWindow controller(ipc::title::CONTROLLER);
    ClearLog(L"Setting");
    StartedProcess setting((kSystem + L"Setting.exe").c_str(), L"1");
    HWND window = WaitForWindow(ipc::title::SETTING, kLimitMs);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(controller.WaitFor(m_guiToController, g2c::SET_GUI_INIT, kLimitMs));

    // As the controller brings the settings up: the record, then the show.
    ipc::SettingsRecord record;
    record.nSystemVolume = 5;
    record.nBrightSys = 7;
    record.bWarnScreen = 0;
    record.nStartMenu = ipc::kStartNavigation;
    ASSERT_TRUE(SendCopy(window, m_controllerToGui, 196, &record, sizeof record));
    ShowWindow(window, SW_SHOW);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ASSERT_TRUE(
        WaitForLogLine(L"Setting", "shown volume 5 brightness 7 warning 0 start 1", kLimitMs));
    EXPECT_TRUE(
        WaitFor([] { return ScreenPixel(FaceOf(area::kWarnOffKey)) == kSelectedFace; }, kLimitMs))
        << "the warning screen shows as off";
    EXPECT_EQ(ScreenPixel(FaceOf(area::kWarnOnKey)), kKeyFace);
    EXPECT_EQ(ScreenPixel(FaceOf(area::kStartKeys[1])), kSelectedFace) << "navigation first";

    // Each key sends the settings program's code with the new value.
    const struct {
        const char* name;
        RECT key;
        ipc::Code code;
        LPARAM value;
    } taps[] = {
        {"volume up", area::kVolumeUpKey, g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 6},
        {"brightness down", area::kBrightDownKey, g2c::SET_GUI_BRIGHT_SYS_LEVEL, 6},
        {"warning on", area::kWarnOnKey, g2c::GUI_WARNSCREEN, 1},
        {"start with music", area::kStartKeys[3], g2c::GUI_STARTMENU, ipc::kStartMusic},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.name);
        ASSERT_TRUE(TapKey(window, tap.key));
        EXPECT_TRUE(controller.WaitFor(m_guiToController, tap.code, kLimitMs));
        EXPECT_EQ(LastArgument(controller, m_guiToController, tap.code), tap.value);
    }
    EXPECT_TRUE(LogHas(L"Setting", "shown volume 5 brightness 7 warning 0 start 1"))
        << "nothing changes on the screen before the controller answers";

    // The controller's answers change what the screen shows.
    PostMessageW(window, m_controllerToGui, c2g::CONTROLLER_2_SETTING_VOLUME, 6);
    PostMessageW(window, m_controllerToGui, c2g::CONTROLLER_2_SETTING_WARNSCREEN, 1);
    EXPECT_TRUE(WaitForLogLine(L"Setting", "answer 80 6", kLimitMs));
    EXPECT_TRUE(
        WaitForLogLine(L"Setting", "shown volume 6 brightness 7 warning 1 start 1", kLimitMs));
    EXPECT_TRUE(
        WaitFor([] { return ScreenPixel(FaceOf(area::kWarnOnKey)) == kSelectedFace; }, kLimitMs))
        << "the warning screen shows as on";
    EXPECT_EQ(ScreenPixel(FaceOf(area::kWarnOffKey)), kKeyFace);

    ASSERT_TRUE(TapKey(window, area::kBackKey));
    EXPECT_TRUE(controller.WaitFor(m_guiToController, g2c::SETTING_TO_MAINSCREEN, kLimitMs))
        << "Back asks for the main menu with the settings program's own code";
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(setting.WaitForExit(kLimitMs));
}

TEST_F(StandinProgramsTest, OutsideProgramsComeUpWithTheirTitlesAndCloseOnWmClose) {
    const struct {
        const wchar_t* image;
        const wchar_t* arguments;
        const wchar_t* imageName;
        const wchar_t* title;
        bool visible;
        const char* startLine;
    } cases[] = {
        {L"ScreenSaver.exe", L"5000", L"ScreenSaver", ipc::title::SCREENSAVER, true, "start 5000"},
        {L"UpgradeView.exe", L"1", L"UpgradeView", ipc::title::UPGRADE, true, "start 1"},
        {L"Factory.exe", L"1", L"Factory", L"FACTORY", true, "start 1"},
        {L"OmbrelTDMB\\TpegParser.EXE", L"K", L"TpegParser", ipc::title::TPEG_DECODER, false,
         "start K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startLine);
        ClearLog(c.imageName);
        StartedProcess program((kSystem + c.image).c_str(), c.arguments);
        ASSERT_TRUE(program.Started());
        HWND window = WaitForWindow(c.title, kLimitMs);
        ASSERT_NE(window, nullptr);
        // The title is there from the window's creation, the WS_VISIBLE
        // style only once its creation has ended.
        if (c.visible)
            EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(window) != 0; }, kLimitMs));
        else
            EXPECT_FALSE(IsWindowVisible(window));
        EXPECT_TRUE(LogHas(c.imageName, c.startLine));
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_TRUE(program.WaitForExit(kLimitMs));
    }
}

TEST_F(StandinProgramsTest, TpegDecoderLogsThePackets) {
    ClearLog(L"TpegParser");
    StartedProcess decoder((kSystem + L"OmbrelTDMB\\TpegParser.EXE").c_str(), L"K");
    HWND window = WaitForWindow(ipc::title::TPEG_DECODER, kLimitMs);
    ASSERT_NE(window, nullptr);
    const std::string packets(7 * 2048, '\x47');
    EXPECT_TRUE(SendCopy(window, 0, 0, packets.data(), static_cast<DWORD>(packets.size())));
    EXPECT_TRUE(SendCopy(window, 1, 0, packets.data(), 2048));
    EXPECT_TRUE(WaitForLogLine(L"TpegParser", "copy 0 14336 0", kLimitMs));
    EXPECT_TRUE(LogHas(L"TpegParser", "copy 0 2048 1"));
}

TEST_F(StandinProgramsTest, NavigationTakesCommandsAndBroadcastsFrontAndEnd) {
    const UINT broadcast = RegisterWindowMessageW(ipc::message_name::KVL_MSG_BROADCAST);
    PeerWindow listener(L"NAVIGATION_LISTENER");
    ClearLog(L"Qarvi_DMU");
    StartedProcess navigation(L"D:\\SDMMC DISK\\Routima_Qarvi\\Bin\\Qarvi_DMU.exe", L"1");
    ASSERT_TRUE(navigation.Started());
    HWND window = WaitForWindow(ipc::title::NAVIGATION, kLimitMs);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(listener.WaitFor(broadcast, 1014, kLimitMs)) << "BM_NAV_SHOWN";

    EXPECT_TRUE(SendCopy(window, 0, 1038, nullptr, 0));
    const int32_t level = 3;
    EXPECT_TRUE(SendCopy(window, 0, 1069, &level, sizeof level));
    EXPECT_TRUE(LogHas(L"Qarvi_DMU", "copy 1038 0 0"));
    EXPECT_TRUE(LogHas(L"Qarvi_DMU", "copy 1069 4 0 =3"));

    EXPECT_TRUE(SendCopy(window, 0, 1035, nullptr, 0)) << "NAV_CLOSE";
    EXPECT_TRUE(navigation.WaitForExit(kLimitMs));
    EXPECT_TRUE(listener.WaitFor(broadcast, 1027, kLimitMs)) << "BM_NOTIFY_DESTROY";
}

TEST_F(StandinProgramsTest, NavigationsKeysMakeItsMainMenuCallAndEndIt) {
    namespace keys = layout::navigation;
    const UINT broadcast = RegisterWindowMessageW(ipc::message_name::KVL_MSG_BROADCAST);
    PeerWindow listener(L"NAVIGATION_LISTENER");
    ClearLog(L"Qarvi_DMU");
    StartedProcess navigation(L"D:\\SDMMC DISK\\Routima_Qarvi\\Bin\\Qarvi_DMU.exe", L"1");
    HWND window = WaitForWindow(ipc::title::NAVIGATION, kLimitMs);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(listener.WaitFor(broadcast, 1014, kLimitMs)) << "BM_NAV_SHOWN";
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The map with its route, and the keys on it.
    EXPECT_TRUE(WaitFor([] { return ScreenPixel(FaceOf(keys::kMenuKey)) == kKeyFace; }, kLimitMs));
    EXPECT_EQ(ScreenPixel(FaceOf(keys::kExitKey)), kKeyFace);
    EXPECT_EQ(ScreenPixel({359, 280}), kAccent) << "the route";

    ASSERT_TRUE(TapKey(window, keys::kMenuKey));
    EXPECT_TRUE(listener.WaitFor(broadcast, 1008, kLimitMs)) << "BM_MAIN_MENU_CALL";
    ASSERT_TRUE(TapKey(window, keys::kExitKey));
    EXPECT_TRUE(navigation.WaitForExit(kLimitMs));
    EXPECT_TRUE(listener.WaitFor(broadcast, 1027, kLimitMs)) << "BM_NOTIFY_DESTROY";
}

TEST_F(StandinProgramsTest, NavigationLogoGoesByItself) {
    StartedProcess logo((kSystem + L"QarviFakeLogo.exe").c_str(), nullptr);
    ASSERT_TRUE(logo.Started());
    EXPECT_NE(WaitForWindow(L"QarviFakeLogo", kLimitMs), nullptr);
    EXPECT_TRUE(logo.WaitForExit(kLimitMs));
}

TEST_F(StandinProgramsTest, TripProgramTakesWindowControlOnBothTitles) {
    PeerWindow controller(ipc::title::CONTROLLER);
    ClearLog(L"trip");
    StartedProcess trip(L"D:\\SDMMC DISK\\Trip\\trip.exe", L"");
    ASSERT_TRUE(trip.Started());
    ASSERT_NE(WaitForWindow(L"TRIP", kLimitMs), nullptr);
    HWND control = WaitForWindow(L"544F4C56414E4445525F54524950", kLimitMs);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(controller.WaitFor(1524, 0, kLimitMs)) << "WM_START_TRIP_WINDOW";

    SendMessageTimeoutW(FindWindowW(nullptr, L"Trip"), 1527, 11, 1, SMTO_ABORTIFHUNG, 5000,
                        nullptr);
    SendMessageTimeoutW(control, 1527, 10, 1, SMTO_ABORTIFHUNG, 5000, nullptr);
    EXPECT_TRUE(LogHas(L"trip", "message 1527 11 1"));
    EXPECT_TRUE(LogHas(L"trip", "message 1527 10 1 control-window"));
}

TEST_F(StandinProgramsTest, GuiStubTakesTheShapeOfItsProgram) {
    PeerWindow controller(ipc::title::CONTROLLER);
    const std::wstring folder = ProgramFolder() + L"\\";
    const struct {
        const wchar_t* file;
        const wchar_t* title;
        bool visible;
        ipc::Code init; // 0: none
        std::function<void(HWND)> close;
    } cases[] = {
        {L"Music.exe", ipc::title::MUSIC, true, ipc::gui_to_controller::MUSIC_GUI_INIT,
         [this](HWND w) { PostMessageW(w, m_controllerToGui, 1, 85); }},
        {L"Lumipic.exe", ipc::title::PHOTO, true, ipc::gui_to_controller::PHOTO_GUI_INIT,
         [this](HWND w) { PostMessageW(w, m_controllerToGui, 86, 0); }},
        {L"Hubdeck.exe", ipc::title::MAINSCREEN, false, ipc::gui_to_controller::MAIN_GUI_INIT,
         [](HWND w) { PostMessageW(w, WM_CLOSE, 0, 0); }},
        {L"DMB.exe", ipc::title::DMB, false, ipc::gui_to_controller::DMB_GUI_INIT,
         [](HWND w) {
             SendMessageTimeoutW(w,
                                 RegisterWindowMessageW(ipc::message_name::CLOSE_DMB_APPLICATION),
                                 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
         }},
        {L"Popup.exe", ipc::title::POPUP, true, 0,
         [this](HWND w) { PostMessageW(w, m_controllerToGui, 5, 85); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        StubCopy stub(folder + c.file, StubCopy::Use::AnyName);
        ASSERT_TRUE(stub.Placed());
        StartedProcess program(stub.Path().c_str(), L"1");
        ASSERT_TRUE(program.Started());
        HWND window = WaitForWindow(c.title, kLimitMs);
        ASSERT_NE(window, nullptr);
        // The title is there from the window's creation, the WS_VISIBLE
        // style only once its creation has ended.
        if (c.visible)
            EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(window) != 0; }, kLimitMs));
        else
            EXPECT_FALSE(IsWindowVisible(window));
        if (c.init != 0) {
            EXPECT_TRUE(controller.WaitFor(m_guiToController, c.init, kLimitMs));
        }
        c.close(window);
        EXPECT_TRUE(program.WaitForExit(kLimitMs));
    }
}

TEST_F(StandinProgramsTest, GuiStubKeepsOneInstance) {
    StubCopy stub(ProgramFolder() + L"\\Movie.exe", StubCopy::Use::AnyName);
    ASSERT_TRUE(stub.Placed());
    ClearLog(L"Movie");
    StartedProcess first(stub.Path().c_str(), L"1");
    HWND window = WaitForWindow(ipc::title::MOVIE, kLimitMs);
    ASSERT_NE(window, nullptr);
    StartedProcess second(stub.Path().c_str(), L"1");
    EXPECT_TRUE(second.WaitForExit(kLimitMs));
    EXPECT_TRUE(WaitForLogLine(L"Movie", "message 5 1 0", kLimitMs));
    EXPECT_EQ(FindWindowW(nullptr, ipc::title::MOVIE), window);
    PostMessageW(window, m_controllerToGui, 0, 85);
    EXPECT_TRUE(first.WaitForExit(kLimitMs));
}

} // namespace
