// The unit as a person first meets it, by touch alone: Navigation opens the
// navigation, whose Menu key makes its main-menu call and opens the quick
// bar, whose home key leads back to the main menu; Settings opens the
// settings screen, whose keys reach the controller as the settings
// program's codes and whose Back key leads back to the main menu.
#include "unit_run.h"

#include "main_menu_buttons.h"
#include "standin_layouts.h"

#include "common/message_codes.h"
#include "common/window_titles.h"

#include <program_test_support.h>

#include "testing/logs.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using system_test::IsShown;
using test_support::WaitFor;
namespace layout = standin::layout;
namespace title = ipc::title;

constexpr DWORD kBootLimitMs = 20000;
constexpr DWORD kSwitchLimitMs = 15000;

const wchar_t kDebugLog[] = L"D:\\TEMP\\first_use_test.log";
const wchar_t kViewWindowName[] = L"ViewWindow";
// The quick bar's home cell, the first of its four 60x51 cells.
constexpr POINT kQuickBarHome = {30, 25};

bool TapAt(const wchar_t* windowTitle, POINT at) {
    return system_test::Tap(FindWindowW(nullptr, windowTitle), at.x, at.y);
}

class FirstUseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* t : system_test::UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, t), nullptr)
                << "a window of an earlier run is still there";
        system_test::EmptyDataStorage();
        test_support::ClearLog(L"Setting");
        ASSERT_TRUE(m_run.Start());
        ASSERT_TRUE(WaitFor([] { return IsShown(title::MAINSCREEN); }, kBootLimitMs));
        m_view = FindWindowExW(FindWindowW(nullptr, title::MAINSCREEN), nullptr, nullptr,
                               kViewWindowName);
        ASSERT_NE(m_view, nullptr);
    }

    void TearDown() override { EXPECT_TRUE(m_run.End()); }

    bool TapMainMenu(size_t button) {
        const MainMenuButton& b = kMainMenuButtons[button];
        return system_test::Tap(m_view, b.x + kMainMenuButtonWidth / 2,
                                b.y + kMainMenuButtonHeight / 2);
    }

    bool ControllerGot(uint32_t code, int argument) {
        const std::string line = "GUI To Controller message: wParam = " + std::to_string(code) +
                                 "\tlParam = " + std::to_string(argument);
        return WaitFor([&] { return m_run.CountInLog(line) > 0; }, kSwitchLimitMs);
    }

    system_test::UnitRun m_run{kDebugLog};
    HWND m_view = nullptr;
};

TEST_F(FirstUseTest, NavigationsMenuKeyOpensTheQuickBarWhoseHomeKeyLeadsBack) {
    ASSERT_TRUE(TapMainMenu(0)) << "Navigation";
    ASSERT_TRUE(WaitFor([] { return IsShown(title::NAVIGATION); }, kSwitchLimitMs));
    EXPECT_TRUE(WaitFor([] { return !IsShown(title::MAINSCREEN); }, kSwitchLimitMs));

    ASSERT_TRUE(TapAt(title::NAVIGATION, layout::Centre(layout::navigation::kMenuKey)));
    ASSERT_TRUE(WaitFor([] { return IsShown(title::SWIFTBAR); }, kSwitchLimitMs))
        << "the main-menu call opens the quick bar over the navigation";
    EXPECT_TRUE(
        WaitFor([this] { return m_run.CountInLog("BM_MAIN_MENU_CALL") == 1; }, kSwitchLimitMs));

    ASSERT_TRUE(TapAt(title::SWIFTBAR, kQuickBarHome));
    EXPECT_TRUE(WaitFor([] { return IsShown(title::MAINSCREEN); }, kSwitchLimitMs))
        << "the quick bar's home key leads to the main menu";
    EXPECT_TRUE(WaitFor([] { return !IsShown(title::NAVIGATION); }, kSwitchLimitMs));
    EXPECT_TRUE(test_support::WaitUntilGone(title::SWIFTBAR, kSwitchLimitMs));
}

TEST_F(FirstUseTest, NavigationsExitKeyEndsItAndTheMainMenuComesBack) {
    ASSERT_TRUE(TapMainMenu(0)) << "Navigation";
    ASSERT_TRUE(WaitFor([] { return IsShown(title::NAVIGATION); }, kSwitchLimitMs));
    ASSERT_TRUE(TapAt(title::NAVIGATION, layout::Centre(layout::navigation::kExitKey)));
    EXPECT_TRUE(test_support::WaitUntilGone(title::NAVIGATION, kSwitchLimitMs));
    EXPECT_TRUE(WaitFor([] { return IsShown(title::MAINSCREEN); }, kSwitchLimitMs));
}

TEST_F(FirstUseTest, SettingsScreenSendsItsCodesAndItsBackKeyLeadsBack) {
    namespace area = layout::settings;
    namespace g2c = ipc::gui_to_controller;
    ASSERT_TRUE(TapMainMenu(7)) << "Settings";
    ASSERT_TRUE(WaitFor([] { return IsShown(title::SETTING); }, kSwitchLimitMs));
    EXPECT_TRUE(WaitFor([] { return !IsShown(title::MAINSCREEN); }, kSwitchLimitMs));
    // The controller sent the record before it brought the screen up: a
    // first start's system volume 8, brightness 10 and warning screen on.
    EXPECT_TRUE(test_support::WaitForLogLine(
        L"Setting", "shown volume 8 brightness 10 warning 1 start 0", kSwitchLimitMs));

    ASSERT_TRUE(TapAt(title::SETTING, layout::Centre(area::kVolumeDownKey)));
    EXPECT_TRUE(ControllerGot(g2c::SET_GUI_SYSTEMVOLUME_LEVEL, 7));
    ASSERT_TRUE(TapAt(title::SETTING, layout::Centre(area::kWarnOffKey)));
    EXPECT_TRUE(ControllerGot(g2c::GUI_WARNSCREEN, 0));
    ASSERT_TRUE(TapAt(title::SETTING, layout::Centre(area::kStartKeys[3])));
    EXPECT_TRUE(ControllerGot(g2c::GUI_STARTMENU, 3));

    ASSERT_TRUE(TapAt(title::SETTING, layout::Centre(area::kBackKey)));
    EXPECT_TRUE(ControllerGot(g2c::SETTING_TO_MAINSCREEN, 0));
    EXPECT_TRUE(WaitFor([] { return IsShown(title::MAINSCREEN); }, kSwitchLimitMs))
        << "Back leads to the main menu";
    EXPECT_TRUE(WaitFor([] { return !IsShown(title::SETTING); }, kSwitchLimitMs));
}

} // namespace
