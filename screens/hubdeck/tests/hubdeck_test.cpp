// The main menu program on its own, with a window "CONTROLLER" of the test
// in place of the controller: it starts hidden and reports itself, turns
// each button release into its request and locks all buttons for that
// button's time, reports every finger release, keeps its look while
// locked, runs once, and ends on WM_CLOSE.
#include "main_menu_buttons.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/window_titles.h"

#include "testing/gui_program_test.h"
#include "testing/pixels.h"
#include "testing/process.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace {

using namespace test_support;
namespace g2c = ipc::gui_to_controller;

const wchar_t kHubdeck[] = L"D:\\ResidentFlash\\System\\Hubdeck.exe";
const wchar_t kImages[] = L"D:\\ResidentFlash\\System\\Images\\MainAppZelto-QTX\\";
constexpr UINT kViewId = 65008;

POINT CentreOf(const MainMenuButton& button) {
    return {button.x + kMainMenuButtonWidth / 2, button.y + kMainMenuButtonHeight / 2};
}

// The colour of one pixel of a bitmap of the device image.
COLORREF BitmapPixel(const std::wstring& file, int x, int y) {
    return BitmapFilePixel(std::wstring(kImages) + file, x, y);
}

class HubdeckTest : public GuiProgramTest {
  protected:
    HubdeckTest()
        : GuiProgramTest(
              {kHubdeck, ipc::title::MAINSCREEN, kViewId, static_cast<int>(g2c::MAIN_GUI_INIT)}) {}

    void SetUp() override {
        GuiProgramTest::SetUp();
        Start();
    }

    // A tap whose finger release the controller has been told of: what the
    // main menu posts for the tap before that notice has arrived too.
    void TapAndWait(POINT at) {
        const size_t releases = Count(g2c::GUI_SET_ON_SCREENSAVER);
        Tap(at);
        ASSERT_TRUE(
            WaitFor([&] { return Count(g2c::GUI_SET_ON_SCREENSAVER) > releases; }, kLimitMs));
    }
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

// A burst of taps lies queued behind the one the program handles; each
// has been handled, its finger release reported, by the time Settle
// returns.
TEST_F(HubdeckTest, EveryTapOfABurstIsReportedOnceSettled) {
    constexpr size_t kTaps = 20;
    for (size_t i = 0; i < kTaps; ++i)
        Tap({700, 40});
    Settle();
    EXPECT_EQ(Count(g2c::GUI_SET_ON_SCREENSAVER), kTaps);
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
    ASSERT_TRUE(m_process->WaitForExit(kLimitMs));
    const DWORD exitCode = m_process->ExitCode();
    EXPECT_EQ(exitCode, 1u);

    Start();
    EXPECT_EQ(Count(g2c::MAIN_GUI_INIT), 2u) << "a new main menu came up";
}

} // namespace
