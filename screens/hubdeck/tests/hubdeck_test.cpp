// The main menu program on its own, with a window "CONTROLLER" of the test
// in place of the controller: it starts hidden and reports itself, turns
// each button release into its request and locks all buttons for that
// button's time, reports every finger release, keeps its look while
// locked, runs once, and ends on WM_CLOSE.
#include "main_menu_buttons.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/window_titles.h"

#include <program_test_support.h>

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace {

using launcher_test::PeerWindow;
using launcher_test::ScreenPixel;
using launcher_test::StartedProcess;
using launcher_test::WaitFor;
namespace g2c = ipc::gui_to_controller;

const wchar_t kHubdeck[] = L"D:\\ResidentFlash\\System\\Hubdeck.exe";
const wchar_t kImages[] = L"D:\\ResidentFlash\\System\\Images\\MainAppZelto-QTX\\";
constexpr DWORD kLimitMs = 10000;
constexpr UINT kViewId = 65008;
// The tick count moves in steps of about 16 ms.
constexpr DWORD kTickStepMs = 20;

POINT CentreOf(const MainMenuButton& button) {
    return {button.x + kMainMenuButtonWidth / 2, button.y + kMainMenuButtonHeight / 2};
}

// The colour of one pixel of a bitmap of the device image.
COLORREF BitmapPixel(const std::wstring& file, int x, int y) {
    return launcher_test::BitmapFilePixel(std::wstring(kImages) + file, x, y);
}

class HubdeckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(FindWindowW(nullptr, ipc::title::MAINSCREEN), nullptr)
            << "a main menu of an earlier run is still there";
        m_guiToController = RegisterWindowMessageW(ipc::message_name::GUI_TO_CONTROLLER_MSG);
        m_controllerToGui = RegisterWindowMessageW(ipc::message_name::CONTROLLER_TO_GUI_MSG);
        Start();
    }

    void Start() {
        const size_t inits = Count(g2c::MAIN_GUI_INIT);
        m_hubdeck = std::make_unique<StartedProcess>(kHubdeck, L"1");
        ASSERT_TRUE(m_hubdeck->Started());
        m_frame = launcher_test::WaitForWindow(ipc::title::MAINSCREEN, kLimitMs);
        ASSERT_NE(m_frame, nullptr);
        // The init code is posted at the end of the frame's creation, after
        // the screen was built.
        ASSERT_TRUE(WaitFor([&] { return Count(g2c::MAIN_GUI_INIT) > inits; }, kLimitMs));
        m_view = GetDlgItem(m_frame, kViewId);
        ASSERT_NE(m_view, nullptr);
    }

    // How often the controller got this code (with lParam 0).
    size_t Count(uint32_t code) const {
        size_t count = 0;
        for (const PeerWindow::Message& m : m_controller.Received())
            count += m.message == m_guiToController && m.wParam == code && m.lParam == 0;
        return count;
    }

    void Tap(POINT at) {
        const LPARAM position = MAKELPARAM(at.x, at.y);
        ASSERT_TRUE(PostMessageW(m_view, WM_LBUTTONDOWN, MK_LBUTTON, position));
        ASSERT_TRUE(PostMessageW(m_view, WM_LBUTTONUP, 0, position));
    }

    // A tap whose finger release the controller has been told of: what the
    // main menu posts for the tap before that notice has arrived too.
    void TapAndWait(POINT at) {
        const size_t releases = Count(g2c::GUI_SET_ON_SCREENSAVER);
        Tap(at);
        ASSERT_TRUE(
            WaitFor([&] { return Count(g2c::GUI_SET_ON_SCREENSAVER) > releases; }, kLimitMs));
    }

    void ShowOnScreen() {
        ShowWindow(m_frame, SW_SHOW);
        SetWindowPos(m_frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        ASSERT_TRUE(WaitFor([&] { return IsWindowVisible(m_frame) != FALSE; }, kLimitMs));
        RedrawWindow(m_view, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }

    bool ScreenShows(POINT at, COLORREF colour) {
        return WaitFor([&] { return ScreenPixel(at) == colour; }, kLimitMs);
    }

    PeerWindow m_controller{ipc::title::CONTROLLER};
    std::unique_ptr<StartedProcess> m_hubdeck;
    HWND m_frame = nullptr;
    HWND m_view = nullptr;
    UINT m_guiToController = 0;
    UINT m_controllerToGui = 0;
};

TEST_F(HubdeckTest, StartsHiddenOverTheWholeScreenAndReportsToTheController) {
    EXPECT_FALSE(IsWindowVisible(m_frame)) << "only the controller shows the main menu";
    EXPECT_EQ(Count(g2c::MAIN_GUI_INIT), 1u);
    RECT view = {};
    GetWindowRect(m_view, &view);
    EXPECT_EQ(view.left, 0);
    EXPECT_EQ(view.top, 0);
    EXPECT_EQ(view.right - view.left, 800);
    EXPECT_EQ(view.bottom - view.top, 480);
}

// Each release asks for its screen and locks every button: taps during
// the lock ask for nothing, yet each finger release is still reported.
// The next button is tapped until it answers, which also starts its own
// lock; the last unlocks back to the first.
TEST_F(HubdeckTest, EachReleaseAsksForItsScreenAndLocksAllButtonsForItsTime) {
    // A lock starts no earlier than its tap was posted and is seen to end
    // no earlier than it ends, so the measured time is never too short.
    DWORD lockedAt = GetTickCount();
    TapAndWait(CentreOf(kMainMenuButtons[0]));
    ASSERT_EQ(Count(kMainMenuButtons[0].request), 1u);

    for (size_t i = 0; i < kMainMenuButtonCount; ++i) {
        const MainMenuButton& locked = kMainMenuButtons[i];
        const MainMenuButton& next = kMainMenuButtons[(i + 1) % kMainMenuButtonCount];
        SCOPED_TRACE(locked.name);
        const size_t requests = Count(next.request);
        size_t taps = 0;
        DWORD lastTapAt = 0;
        const size_t releases = Count(g2c::GUI_SET_ON_SCREENSAVER);
        const bool answered = WaitFor(
            [&] {
                if (Count(next.request) > requests)
                    return true;
                lastTapAt = GetTickCount();
                TapAndWait(CentreOf(next));
                ++taps;
                return Count(next.request) > requests;
            },
            locked.lockMs + kLimitMs);
        const DWORD unlockedAt = GetTickCount();
        ASSERT_TRUE(answered) << "the buttons stayed locked";
        EXPECT_GE(unlockedAt - lockedAt + kTickStepMs, locked.lockMs) << "unlocked too early";
        EXPECT_GT(taps, 1u) << "the tap right after the release was not refused";
        EXPECT_EQ(Count(g2c::GUI_SET_ON_SCREENSAVER) - releases, taps)
            << "every finger release is reported, locked or not";
        EXPECT_EQ(Count(next.request), requests + 1) << "one request per unlocked tap";
        lockedAt = lastTapAt;
    }
}

TEST_F(HubdeckTest, ATapOutsideTheButtonsOnlyRestartsTheScreenSaver) {
    TapAndWait({700, 40});
    TapAndWait({10, 470});
    EXPECT_EQ(Count(g2c::GUI_SET_ON_SCREENSAVER), 2u);
    // The buttons are not locked: a button still answers at once.
    TapAndWait(CentreOf(kMainMenuButtons[7]));
    EXPECT_EQ(Count(kMainMenuButtons[7].request), 1u);
    for (const MainMenuButton& button : kMainMenuButtons) {
        if (&button != &kMainMenuButtons[7])
            EXPECT_EQ(Count(button.request), 0u) << button.name;
    }
}

TEST_F(HubdeckTest, ButtonsLookPressedUnderTheFingerAndNormalWhileLocked) {
    ShowOnScreen();
    const MainMenuButton& music = kMainMenuButtons[3];
    const POINT centre = CentreOf(music);
    const POINT inButton = {kMainMenuButtonWidth / 2, kMainMenuButtonHeight / 2};
    const COLORREF normal = BitmapPixel(L"mp3_nor.bmp", inButton.x, inButton.y);
    const COLORREF pressed = BitmapPixel(L"mp3_press.bmp", inButton.x, inButton.y);
    ASSERT_NE(normal, CLR_INVALID);
    ASSERT_NE(normal, pressed) << "the artwork tells the two looks apart here";
    const COLORREF background = BitmapPixel(L"bg.bmp", 700, 40);
    EXPECT_TRUE(ScreenShows({700, 40}, background)) << "background";
    EXPECT_TRUE(ScreenShows(centre, normal));

    ASSERT_TRUE(PostMessageW(m_view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y)));
    EXPECT_TRUE(ScreenShows(centre, pressed));

    ASSERT_TRUE(PostMessageW(m_view, WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y)));
    ASSERT_TRUE(WaitFor([&] { return Count(music.request) == 1; }, kLimitMs));
    EXPECT_TRUE(ScreenShows(centre, normal)) << "locked, and selected, it looks normal";

    // The controller's refresh code reaches the main menu and changes
    // nothing; the tap behind it is handled after it.
    ASSERT_TRUE(PostMessageW(m_frame, m_controllerToGui,
                             ipc::controller_to_gui::CONTROLLER_2_MAINSCREEN_REFRESH, 0));
    TapAndWait({700, 470});
    EXPECT_EQ(ScreenPixel(centre), normal);
    EXPECT_EQ(ScreenPixel({700, 40}), background);
}

TEST_F(HubdeckTest, ASecondStartEndsAndLeavesTheFirstRunning) {
    StartedProcess second(kHubdeck, L"1");
    ASSERT_TRUE(second.Started());
    EXPECT_TRUE(second.WaitForExit(kLimitMs)) << "the second instance ends";
    EXPECT_EQ(Count(g2c::MAIN_GUI_INIT), 1u) << "the second instance built no frame";
    EXPECT_EQ(FindWindowW(nullptr, ipc::title::MAINSCREEN), m_frame);
    TapAndWait(CentreOf(kMainMenuButtons[0]));
    EXPECT_EQ(Count(kMainMenuButtons[0].request), 1u);
}

TEST_F(HubdeckTest, CloseEndsTheProgramSoItCanStartAgain) {
    ASSERT_TRUE(PostMessageW(m_frame, WM_CLOSE, 0, 0));
    ASSERT_TRUE(m_hubdeck->WaitForExit(kLimitMs));
    DWORD exitCode = 0;
    GetExitCodeProcess(m_hubdeck->Handle(), &exitCode);
    EXPECT_EQ(exitCode, 1u);

    Start();
    EXPECT_EQ(Count(g2c::MAIN_GUI_INIT), 2u) << "a new main menu came up";
}

} // namespace
