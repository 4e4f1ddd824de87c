// The unit from its first start: the controller comes up from an empty
// \DataStorage, starts the main menu and the settings program and shows
// the main menu; every main-menu button, tapped, reaches the controller as
// its code, and the switch table brings up that row's program and hides
// the main menu; the buttons are enabled again after their lock times. The
// start screen stored in the settings is the screen the unit boots to.
//
// Programs of the unit that are not built yet (cmake/NotBuilt.cmake) run as
// the GUI stub, copied to their paths for the test.
#include "unit_run.h"

#include "main_menu_buttons.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/settings_record.h"
#include "common/storage_paths.h"
#include "common/window_titles.h"

#include <program_test_support.h>

#include "testing/logs.h"
#include "testing/pixels.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using system_test::IsShown;
using system_test::UnitRun;
using test_support::WaitFor;
namespace g2c = ipc::gui_to_controller;
namespace title = ipc::title;

// Bounds, not expected times: the boot alone waits about two seconds in
// the controller, a switch up to a few.
constexpr DWORD kBootLimitMs = 20000;
constexpr DWORD kSwitchLimitMs = 15000;
// A timer never fires early, but the tick count it is measured with moves
// in steps (test_support::kTickStepMs).
using test_support::kTickStepMs;

const wchar_t kDebugLog[] = L"D:\\TEMP\\system_test.log";
const wchar_t kViewWindowName[] = L"ViewWindow";

// Programs of the unit that may not be built yet, at the paths the
// controller starts them from.
const wchar_t* const kScreenPrograms[] = {
    L"D:\\ResidentFlash\\System\\Telmo.exe",
    L"D:\\ResidentFlash\\System\\Popup.exe",
    L"D:\\ResidentFlash\\System\\Swiftbar.exe",
    L"D:\\ResidentFlash\\System\\OmbrelTDMB\\Traviq.exe",
};

// The line the controller logs for every code it gets.
std::string ReceivedLine(uint32_t code) {
    return "GUI To Controller message: wParam = " + std::to_string(code) + "\tlParam = 0";
}

const char kButtonsEnabledLine[] = "ID_TIMER_ENABLE_ARRAYBUTTON";

bool EndsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

class SystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* title : system_test::UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, title), nullptr)
                << "a window of an earlier run is still there";
        system_test::EmptyDataStorage();
        for (const wchar_t* path : kScreenPrograms)
            m_stubs.push_back(std::make_unique<launcher_test::StubCopy>(path));
        test_support::ClearLog(L"Setting");
        m_guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
    }

    void TearDown() override {
        EXPECT_TRUE(m_unit.End()) << "every window of the unit went";
        // A start screen or volume stored here would greet the next start
        // of the unit.
        system_test::EmptyDataStorage();
    }

    void StoreSettings(const ipc::SettingsRecord& record) {
        FILE* file = _wfopen(storage::kConfigFile, L"wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(&record, 1, sizeof record, file), sizeof record);
        std::fclose(file);
    }

    // Starts the unit and waits for the main menu on the screen.
    void BootToMainMenu() {
        ASSERT_TRUE(m_unit.Start()) << "Controller.exe did not start";
        ASSERT_TRUE(WaitFor([] { return IsShown(title::MAINSCREEN); }, kBootLimitMs))
            << "the main menu is not shown\n"
            << m_unit.DebugLog();
        m_view = FindWindowExW(FindWindowW(nullptr, title::MAINSCREEN), nullptr, nullptr,
                               kViewWindowName);
        ASSERT_NE(m_view, nullptr) << "the main menu has no screen window";
    }

    void PostToController(uint32_t code) {
        HWND controller = FindWindowW(nullptr, title::CONTROLLER);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(PostMessageW(controller, m_guiToController, code, 0));
    }

    bool WaitForLogCount(const std::string& text, size_t count, DWORD limitMs) {
        return WaitFor([&] { return m_unit.CountInLog(text) >= count; }, limitMs);
    }

    std::vector<std::unique_ptr<launcher_test::StubCopy>> m_stubs;
    UnitRun m_unit{kDebugLog};
    HWND m_view = nullptr;
    UINT m_guiToController = 0;
};

TEST_F(SystemTest, FirstStartShowsTheMainMenu) {
    BootToMainMenu();
    EXPECT_NE(FindWindowW(nullptr, title::SETTING), nullptr) << "the settings program runs";
    EXPECT_FALSE(IsWindowVisible(FindWindowW(nullptr, title::CONTROLLER)));
    // Shown first; the activation reaches the main menu's thread a moment later.
    EXPECT_TRUE(
        WaitFor([] { return GetForegroundWindow() == FindWindowW(nullptr, title::MAINSCREEN); },
                kSwitchLimitMs))
        << "the main menu is in front";

    const std::string log = m_unit.DebugLog();
    EXPECT_NE(log.find(ReceivedLine(g2c::MAIN_GUI_INIT)), std::string::npos) << log;
    EXPECT_NE(log.find("CONTROLLER___receive MAIN_GUI_INIT"), std::string::npos) << log;

    FILE* file = _wfopen(storage::kConfigFile, L"rb");
    ASSERT_NE(file, nullptr) << "the settings file is written at the first start";
    std::fseek(file, 0, SEEK_END);
    EXPECT_EQ(std::ftell(file), static_cast<long>(sizeof(ipc::SettingsRecord)));
    std::fclose(file);
}

// What a tap on each button brings up (with the settings of a first start:
// the warning comes before the DMB and the video), and the code that
// brings the main menu back from there.
struct SwitchCase {
    size_t button;
    const wchar_t* target;    // the window that comes up
    const wchar_t* arguments; // its command line after the program, when it matters
    const wchar_t* targetLog; // its stand-in's log, when it says more
    const char* targetLine;   // a line that log must hold
    uint32_t back;            // the code the target sends to return
    bool targetCloses;        // the target goes on the way back
};

const SwitchCase kSwitchCases[] = {
    {0, title::NAVIGATION, nullptr, nullptr, nullptr, g2c::QUICK_MENU_TO_MAINSCREEN, false},
    {1, title::POPUP, L" 13", nullptr, nullptr, g2c::POPUP_TO_MAIN, true},
    {2, title::POPUP, L" 14", nullptr, nullptr, g2c::POPUP_TO_MAIN, true},
    {3, title::MUSIC, nullptr, nullptr, nullptr, g2c::MUSIC_TO_MAINSCREEN, false},
    // A photo viewer that was not running comes up by itself; the
    // controller's photo module hides the main menu when the viewer
    // reports in.
    {4, title::PHOTO, nullptr, nullptr, nullptr, g2c::PHOTO_TO_MAINSCREEN, false},
    {5, title::TELMO, nullptr, nullptr, nullptr, g2c::TELMO_TO_MAINSCREEN, true},
    {6, title::POPUP, L" 8", nullptr, nullptr, g2c::POPUP_TO_MAIN, true},
    {7, title::SETTING, nullptr, L"Setting", "copy 196 204 c2g", g2c::SETTING_TO_MAINSCREEN, false},
};

TEST_F(SystemTest, EveryButtonSwitchesToItsScreenAndTheButtonsUnlockAfterTheirTimes) {
    BootToMainMenu();
    for (const SwitchCase& c : kSwitchCases) {
        const MainMenuButton& button = kMainMenuButtons[c.button];
        SCOPED_TRACE(button.name);
        if (c.targetLog != nullptr)
            test_support::ClearLog(c.targetLog);
        const size_t requests = m_unit.CountInLog(ReceivedLine(button.request));
        const size_t restarts = m_unit.CountInLog(ReceivedLine(g2c::GUI_SET_ON_SCREENSAVER));
        const size_t unlocks = m_unit.CountInLog(kButtonsEnabledLine);

        const DWORD tapped = GetTickCount();
        ASSERT_TRUE(system_test::Tap(m_view, button.x + kMainMenuButtonWidth / 2,
                                     button.y + kMainMenuButtonHeight / 2));
        ASSERT_TRUE(WaitForLogCount(ReceivedLine(button.request), requests + 1, kSwitchLimitMs))
            << "the controller did not get " << button.request << "\n"
            << m_unit.DebugLog();
        EXPECT_TRUE(WaitForLogCount(ReceivedLine(g2c::GUI_SET_ON_SCREENSAVER), restarts + 1,
                                    kSwitchLimitMs))
            << "the finger's release restarts the screen saver";

        EXPECT_TRUE(WaitFor([&] { return IsShown(c.target) && !IsShown(title::MAINSCREEN); },
                            kSwitchLimitMs))
            << "the target is not shown in place of the main menu\n"
            << m_unit.DebugLog();
        if (c.arguments != nullptr) {
            EXPECT_TRUE(
                EndsWith(system_test::CommandLineOf(FindWindowW(nullptr, c.target)), c.arguments))
                << "started with the wrong arguments";
        }
        if (c.targetLog != nullptr) {
            EXPECT_TRUE(test_support::WaitForLogLine(c.targetLog, c.targetLine, kSwitchLimitMs))
                << c.targetLine;
        }

        ASSERT_TRUE(WaitForLogCount(kButtonsEnabledLine, unlocks + 1, kSwitchLimitMs))
            << "the buttons were not enabled again";
        EXPECT_GE(GetTickCount() - tapped + kTickStepMs, button.lockMs)
            << "the buttons were enabled before their lock time";

        PostToController(c.back);
        EXPECT_TRUE(WaitFor(
            [&] {
                const bool targetAway =
                    c.targetCloses ? FindWindowW(nullptr, c.target) == nullptr : !IsShown(c.target);
                return targetAway && IsShown(title::MAINSCREEN);
            },
            kSwitchLimitMs))
            << "the main menu did not come back\n"
            << m_unit.DebugLog();
    }
}

TEST_F(SystemTest, WithoutTheWarningTheDmbAndTheVideoStartAtOnce) {
    ipc::SettingsRecord record;
    record.bWarnScreen = 0;
    StoreSettings(record);
    BootToMainMenu();

    // The DMB program starts hidden; its own module brings it to the front
    // once it reports itself up.
    const MainMenuButton& dmb = kMainMenuButtons[1];
    ASSERT_TRUE(system_test::Tap(m_view, dmb.x + 10, dmb.y + 10));
    EXPECT_TRUE(WaitFor([] { return FindWindowW(nullptr, title::DMB) != nullptr; }, kSwitchLimitMs))
        << m_unit.DebugLog();
    EXPECT_EQ(FindWindowW(nullptr, title::POPUP), nullptr) << "no warning first";
    PostToController(g2c::DMB_TO_MAINSCREEN);
    EXPECT_TRUE(WaitFor([] { return IsShown(title::MAINSCREEN); }, kSwitchLimitMs));

    // The video closes the DMB and takes the screen from the main menu.
    ASSERT_TRUE(WaitForLogCount(kButtonsEnabledLine, 1, kSwitchLimitMs));
    const MainMenuButton& video = kMainMenuButtons[2];
    ASSERT_TRUE(system_test::Tap(m_view, video.x + 10, video.y + 10));
    EXPECT_TRUE(WaitFor(
        [] {
            return IsShown(title::MOVIE) && !IsShown(title::MAINSCREEN) &&
                   FindWindowW(nullptr, title::DMB) == nullptr;
        },
        kSwitchLimitMs))
        << m_unit.DebugLog();

    PostToController(g2c::MOVIE_TO_MAINSCREEN);
    EXPECT_TRUE(WaitFor([] { return IsShown(title::MAINSCREEN) && !IsShown(title::MOVIE); },
                        kSwitchLimitMs));
}

struct StartScreenCase {
    const char* name;
    int32_t startMenu;
    uint8_t warnScreen;
    const wchar_t* shown;          // the window in front after the boot
    const wchar_t* started;        // a program that must run, shown or not
    const wchar_t* popupArguments; // the popup's command line ends so, when one comes up
};

const StartScreenCase kStartScreenCases[] = {
    {"main menu", ipc::kStartMainMenu, 1, title::MAINSCREEN, title::MAINSCREEN, nullptr},
    {"navigation", ipc::kStartNavigation, 1, title::NAVIGATION, title::NAVIGATION, nullptr},
    {"DMB behind its warning", ipc::kStartDmb, 1, title::POPUP, title::POPUP, L" 13"},
    {"DMB without warning", ipc::kStartDmb, 0, nullptr, title::DMB, nullptr},
    {"music", ipc::kStartMusic, 1, title::MUSIC, title::MUSIC, nullptr},
};

TEST_F(SystemTest, TheStoredStartScreenIsTheScreenTheUnitBootsTo) {
    for (const StartScreenCase& c : kStartScreenCases) {
        SCOPED_TRACE(c.name);
        system_test::EmptyDataStorage();
        ipc::SettingsRecord record;
        record.nStartMenu = c.startMenu;
        record.bWarnScreen = c.warnScreen;
        StoreSettings(record);

        ASSERT_TRUE(m_unit.Start());
        EXPECT_TRUE(
            WaitFor([&] { return FindWindowW(nullptr, c.started) != nullptr; }, kBootLimitMs))
            << m_unit.DebugLog();
        if (c.shown != nullptr) {
            EXPECT_TRUE(WaitFor([&] { return IsShown(c.shown); }, kBootLimitMs))
                << m_unit.DebugLog();
        }
        if (c.popupArguments != nullptr) {
            EXPECT_TRUE(EndsWith(system_test::CommandLineOf(FindWindowW(nullptr, title::POPUP)),
                                 c.popupArguments));
        }
        if (c.startMenu != ipc::kStartMainMenu) {
            // The main menu is up, hidden, and stays so.
            EXPECT_TRUE(WaitForLogCount("MAIN_GUI_INIT", 1, kBootLimitMs));
            EXPECT_NE(FindWindowW(nullptr, title::MAINSCREEN), nullptr);
            EXPECT_FALSE(IsShown(title::MAINSCREEN));
        }
        ASSERT_TRUE(m_unit.End());
    }
}

} // namespace
