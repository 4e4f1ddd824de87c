// The popup program on its own, with a window "CONTROLLER" of the test in
// place of the controller: started with a kind, it shows that kind's page
// and answers a tapped button, its time-out or the controller's codes
// with the codes the controller acts on; it runs once, and ends when the
// controller closes it.
#include "popup_layout.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/window_titles.h"

#include "testing/gui_program_test.h"
#include "testing/logs.h"
#include "testing/pixels.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace {

using namespace test_support;
namespace g2c = ipc::gui_to_controller;
namespace c2g = ipc::controller_to_gui;

const wchar_t kPopup[] = L"D:\\ResidentFlash\\System\\Popup.exe";
const wchar_t kImages[] = L"D:\\ResidentFlash\\System\\Images\\";
// Every line the popups of a test print, for the message trace.
const wchar_t kDebugLog[] = L"\\TEMP\\popup_program_test.log";

POINT CentreOf(int button) {
    const PopupButtonLayout& desc = kPopupButtons[button];
    return {desc.x + desc.width / 2, desc.y + desc.height / 2};
}

// The colour of one pixel of a bitmap of the device image.
COLORREF BitmapPixel(const std::wstring& file, int x, int y) {
    return BitmapFilePixel(std::wstring(kImages) + file, x, y);
}

// How many lines of the shared debug log read exactly `line`.
size_t LoggedLines(const std::string& line) {
    size_t count = 0;
    for (const std::string& logged : test_support::LogLines(L"popup_program_test"))
        count += logged == line;
    return count;
}

class PopupProgramTest : public GuiProgramTest {
  protected:
    PopupProgramTest() : GuiProgramTest({kPopup, ipc::title::POPUP, kPopupViewId, -1}) {}

    void SetUp() override {
        GuiProgramTest::SetUp();
        DeleteFileW(kDebugLog);
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", kDebugLog);
    }

    void TearDown() override {
        GuiProgramTest::TearDown();
        SetEnvironmentVariableW(L"HEADUNIT_DEBUG_LOG", nullptr);
    }

    // Starts the popup with these arguments (nullptr: none) and waits for
    // its page.
    void Start(const wchar_t* arguments) {
        GuiProgramTest::Start(arguments);
        ASSERT_TRUE(WaitUntilVisible(m_frame));
    }

    void Tap(int button) { GuiProgramTest::Tap(CentreOf(button)); }

    void TapAndWaitFor(int button, uint32_t code, LPARAM value = 0) {
        const size_t before = Count(code, value);
        Tap(button);
        ASSERT_TRUE(WaitFor([&] { return Count(code, value) > before; }, kLimitMs))
            << "button " << button << " did not answer " << code;
    }

    // Waits until the popup has handled everything posted to it so far:
    // it answers "back" (code 143) with its origin's code.
    void Settle(uint32_t backCode) {
        const size_t before = Count(backCode);
        FromController(c2g::POPUP_CTR_BACK_CURRENT_APP, 0);
        ASSERT_TRUE(WaitFor([&] { return Count(backCode) > before; }, kLimitMs));
    }
};

TEST_F(PopupProgramTest, UpgradeQuestionAnswersYesAndNoByItsOrigin) {
    Start(L"7");
    RECT view = {};
    GetWindowRect(m_view, &view);
    EXPECT_EQ(view.right - view.left, 800);
    EXPECT_EQ(view.bottom - view.top, 480);

    TapAndWaitFor(5, g2c::POPUP_GUI_UPGRADE_YES);
    TapAndWaitFor(6, g2c::POPUP_TO_SETTING);
    ASSERT_EQ(Posts().size(), 2u) << "the popup posts no init code and nothing else";
    m_process.reset();

    Start(L"8");
    TapAndWaitFor(6, g2c::POPUP_TO_MAIN);
}

TEST_F(PopupProgramTest, DmbWarningTimesOutWithItsAnswerOnce) {
    const DWORD started = GetTickCount();
    Start(L"13");
    ASSERT_TRUE(WaitForPost(g2c::POPUP_GUI_TURNON_DMB));
    EXPECT_GE(GetTickCount() - started + kTickStepMs, 4000u) << "answered before its 4 s";

    // The enter key and the OK button come too late now.
    FromController(c2g::CONTROLLER_2_POPUP_TIMEOUT, 0);
    Tap(9);
    Settle(g2c::POPUP_TO_MAIN);
    EXPECT_EQ(Count(g2c::POPUP_GUI_TURNON_DMB), 1u);
}

TEST_F(PopupProgramTest, MovieNoticeTimesOutBackToTheMovie) {
    Start(L"23");
    ASSERT_TRUE(WaitForPost(g2c::POPUP_TO_MOVIE, 100));
}

TEST_F(PopupProgramTest, WithoutAnArgumentTheNavigationNoticeGoesBackToTheMainMenu) {
    Start(nullptr);
    ASSERT_TRUE(WaitForPost(g2c::POPUP_TO_MAIN));
    EXPECT_EQ(Posts().size(), 1u);
}

TEST_F(PopupProgramTest, NavigationCardRemovedRestartsTheUnitUntouched) {
    test_support::ClearLog(L"board");
    Start(L"15");
    EXPECT_TRUE(test_support::WaitForLogLine(L"board", "ResetSystem", kLimitMs));
    EXPECT_TRUE(Posts().empty());
}

TEST_F(PopupProgramTest, ResetQuestionConfirmedShowsItsDonePageWhoseOkGoesBack) {
    Start(L"6");
    TapAndWaitFor(2, g2c::POPUP_GUI_RESET_ALL_OK);
    TapAndWaitFor(4, g2c::POPUP_TO_SETTING);
}

TEST_F(PopupProgramTest, TheControllerSwitchesTheKindOfTheRunningPopup) {
    Start(L"7");
    TapAndWaitFor(5, g2c::POPUP_GUI_UPGRADE_YES);
    FromController(c2g::POPUP_CTR_CREATE_POPUP_SCREEN, 12);
    // Not enough space: its OK goes back to the settings program.
    TapAndWaitFor(7, g2c::POPUP_TO_SETTING);
    EXPECT_EQ(Count(g2c::POPUP_GUI_UPGRADE_YES), 1u) << "YES is hidden now";
}

TEST_F(PopupProgramTest, PagesDrawTheirBitmapsAndAPressedButtonItsPressedLook) {
    Start(L"16");
    // The write-locked notice is frame 3 of its strip, at 228, 212; a
    // point of the frame's face above its wording.
    const COLORREF notice =
        BitmapPixel(L"Setting\\setting_popup_1b_text_icon.bmp", 3 * 343 + 20, 6);
    ASSERT_NE(notice, CLR_INVALID);
    EXPECT_TRUE(ScreenShows({228 + 20, 212 + 6}, notice));
    const COLORREF background = BitmapPixel(L"Common\\POPUP_BG.bmp", 700, 420);
    EXPECT_TRUE(ScreenShows({700, 420}, background));

    // A point of the OK key beside its label.
    const POINT key = {kPopupButtons[12].x + 8, kPopupButtons[12].y + 23};
    const COLORREF normal = BitmapPixel(L"Common\\popup_ok_nor.bmp", 8, 23);
    const COLORREF pressed = BitmapPixel(L"Common\\popup_ok_sel.bmp", 8, 23);
    ASSERT_NE(normal, pressed) << "the artwork tells the two looks apart here";
    EXPECT_TRUE(ScreenShows(key, normal));
    const POINT centre = CentreOf(12);
    ASSERT_TRUE(PostMessageW(m_view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y)));
    EXPECT_TRUE(ScreenShows(key, pressed));
    ASSERT_TRUE(PostMessageW(m_view, WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y)));
    ASSERT_TRUE(WaitForPost(g2c::POPUP_TO_MAIN));
}

TEST_F(PopupProgramTest, ASecondStartEndsAndTellsTheRunningPopup) {
    Start(L"6");
    const size_t sizes = LoggedLines("message: 5");
    StartedProcess second(kPopup, L"7");
    ASSERT_TRUE(second.Started());
    EXPECT_TRUE(second.WaitForExit(kLimitMs)) << "the second instance ends";
    EXPECT_EQ(FindWindowW(nullptr, ipc::title::POPUP), m_frame);
    // The running popup got WM_SIZE from it.
    EXPECT_TRUE(WaitFor([&] { return LoggedLines("message: 5") > sizes; }, kLimitMs));
    // It still asks whether to reset; its NO goes back to the settings.
    TapAndWaitFor(3, g2c::POPUP_TO_SETTING);
    EXPECT_EQ(Posts().size(), 1u) << "the second instance answered nothing";
}

TEST_F(PopupProgramTest, TheControllersCloseEndsTheProgram) {
    Start(L"14");
    DWORD_PTR result = 0;
    // The controller sends it and waits; the popup ends inside the call.
    SendMessageTimeoutW(m_frame, m_controllerToGui, ipc::channel::CONTROLLER_2_POPUP,
                        ipc::channel_code::CLOSE_APPLICATION, SMTO_ABORTIFHUNG, kLimitMs, &result);
    ASSERT_TRUE(m_process->WaitForExit(kLimitMs));
    EXPECT_EQ(m_process->ExitCode(), 1u);
    EXPECT_EQ(Count(g2c::POPUP_GUI_TURNON_MOVIE), 0u) << "closed before its warning timed out";
}

} // namespace
