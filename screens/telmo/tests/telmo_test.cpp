// The AV input program on its own, with a window "CONTROLLER" of the test
// in place of the controller: it reports itself, stays black until the
// controller says the picture is on and then shows the video key colour,
// asks for the main menu from its close button, hides that button ten
// seconds after the last tap and shows it again on the next, and ends on
// the controller's close code.
#include "telmo_controller_codes.h"

#include "common/message_codes.h"
#include "common/message_names.h"
#include "common/window_titles.h"

#include "testing/gui_program_test.h"
#include "testing/pixels.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace {

using namespace test_support;
namespace g2c = ipc::gui_to_controller;

const wchar_t kTelmo[] = L"D:\\ResidentFlash\\System\\Telmo.exe";
const wchar_t kCloseNormal[] = L"D:\\ResidentFlash\\System\\Images\\Telmo\\telmo_btn_close_nor.bmp";
constexpr DWORD kHideMs = 10000;
constexpr UINT kViewId = 65010;
constexpr POINT kCloseCentre = {730 + 26, 10 + 26};
constexpr POINT kMiddle = {400, 240};

class TelmoTest : public GuiProgramTest {
  protected:
    TelmoTest()
        : GuiProgramTest({kTelmo, ipc::title::TELMO, kViewId,
                          static_cast<int>(g2c::TELMO_GUI_INIT)}) {}

    void SetUp() override {
        GuiProgramTest::SetUp();
        Start();
    }

    // A tap, handled by the time this returns.
    void Tap(POINT at) {
        GuiProgramTest::Tap(at);
        Settle();
    }

    void SendReady() { FromController(ipc::controller_to_gui::CONTROLLER_2_TELMO_GUI_READY, 0); }
};

TEST_F(TelmoTest, IsBlackUntilTheControllerIsReadyThenShowsTheVideoKeyColour) {
    // Shown once created, unlike the main menu.
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(m_frame) != FALSE; }, kLimitMs));
    EXPECT_EQ(Count(g2c::TELMO_GUI_INIT), 1u);
    RECT view = {};
    GetWindowRect(m_view, &view);
    EXPECT_EQ(view.left, 0);
    EXPECT_EQ(view.top, 0);
    EXPECT_EQ(view.right - view.left, 800);
    EXPECT_EQ(view.bottom - view.top, 480);

    const COLORREF closeLook = BitmapFilePixel(kCloseNormal, 26, 26);
    ASSERT_NE(closeLook, CLR_INVALID);
    ASSERT_NE(closeLook, RGB(0xFF, 0x00, 0xFF)) << "the artwork draws the button's middle";
    EXPECT_TRUE(ScreenShows(kMiddle, kTelmoStartColour));
    EXPECT_TRUE(ScreenShows(kCloseCentre, closeLook)) << "the close button shows at the start";

    SendReady();
    EXPECT_TRUE(ScreenShows(kMiddle, kTelmoVideoKeyColour));
    EXPECT_TRUE(ScreenShows({0, 0}, kTelmoVideoKeyColour));
    EXPECT_TRUE(ScreenShows({799, 479}, kTelmoVideoKeyColour));
    EXPECT_TRUE(ScreenShows({729, 36}, kTelmoVideoKeyColour)) << "just left of the button";
    EXPECT_TRUE(ScreenShows(kCloseCentre, closeLook)) << "the button stays over the colour";
}

TEST_F(TelmoTest, TheCloseButtonAsksForTheMainMenu) {
    Tap(kCloseCentre);
    ASSERT_TRUE(WaitFor([&] { return Count(g2c::TELMO_TO_MAINSCREEN) == 1; }, kLimitMs));
    Tap(kMiddle);
    EXPECT_EQ(Count(g2c::TELMO_TO_MAINSCREEN), 1u) << "a tap elsewhere asks for nothing";
}

// A tap restarts the ten seconds; when they pass the button hides, its
// area then only brings it back, and the next tap on it works again.
TEST_F(TelmoTest, TheButtonHidesTenSecondsAfterTheLastTapAndATapBringsItBack) {
    SendReady();
    const COLORREF closeLook = BitmapFilePixel(kCloseNormal, 26, 26);
    ASSERT_TRUE(ScreenShows(kCloseCentre, closeLook));

    Sleep(kHideMs / 2);
    const DWORD tappedAt = GetTickCount();
    Tap(kMiddle);
    EXPECT_FALSE(ScreenShows(kCloseCentre, kTelmoVideoKeyColour, kHideMs * 3 / 4))
        << "the tap restarted the ten seconds";
    ASSERT_TRUE(ScreenShows(kCloseCentre, kTelmoVideoKeyColour, kHideMs)) << "the button hid";
    EXPECT_GE(GetTickCount() - tappedAt + kTickStepMs, kHideMs) << "hidden too early";

    Tap(kCloseCentre);
    EXPECT_TRUE(ScreenShows(kCloseCentre, closeLook)) << "the tap brought the button back";
    EXPECT_EQ(Count(g2c::TELMO_TO_MAINSCREEN), 0u) << "the hidden button does not answer";
    Tap(kCloseCentre);
    EXPECT_TRUE(WaitFor([&] { return Count(g2c::TELMO_TO_MAINSCREEN) == 1; }, kLimitMs));
}

TEST_F(TelmoTest, EndsOnTheControllersCloseCodeOnItsChannelOnly) {
    ASSERT_TRUE(PostMessageW(m_frame, m_controllerToGui, ipc::channel::CONTROLLER_2_MOVIE_GUI,
                             ipc::channel_code::CLOSE_APPLICATION));
    EXPECT_FALSE(m_process->WaitForExit(1000)) << "the movie channel's close is not for it";
    ASSERT_TRUE(PostMessageW(m_frame, m_controllerToGui, ipc::channel::CONTROLLER_2_TELMO_GUI,
                             ipc::channel_code::CLOSE_APPLICATION));
    ASSERT_TRUE(m_process->WaitForExit(kLimitMs));
    EXPECT_EQ(m_process->ExitCode(), 1u);
}

} // namespace
