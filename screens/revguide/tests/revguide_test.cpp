// The parking guide lines as the unit runs them, over the stand-in board:
// the topmost full-screen dialog in the video key colour with the guide
// lines drawn over it, the board switched to the parking-line picture once,
// and the closes (camera off at the board, the camera message, the
// controller's WM_CLOSE), each telling the navigation to redraw.
#include "shared_board.h"

#include "common/fixed_messages.h"
#include "common/window_titles.h"

#include "testing/peer_window.h"
#include "testing/pixels.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

namespace {

using namespace test_support;
namespace fixed = ipc::fixed_message;

const wchar_t kRevguide[] = L"D:\\ResidentFlash\\System\\Revguide.exe";
constexpr ULONG_PTR kNavRedraw = ipc::navigation_command::NAV_REDRAW;
constexpr COLORREF kVideoKey = RGB(0x10, 0x00, 0x10);
// Points of the guide lines on the screen (the bitmap sits at 55, 200).
constexpr POINT kNearLeftRed = {55 + 70, 200 + 210};
constexpr POINT kMiddleYellowTick = {55 + 182, 200 + 90};
constexpr POINT kFarGreenBar = {55 + 345, 200 + 10};
// Between the lines, and above the bitmap.
constexpr POINT kBetweenLines = {400, 350};
constexpr POINT kAboveLines = {400, 100};

size_t CountInBoardLog(const std::string& line) {
    const std::string log = board::ReadLog();
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++count;
    return count;
}

bool IsRed(COLORREF c) {
    return GetRValue(c) > 0xC0 && GetGValue(c) < 0x60 && GetBValue(c) < 0x60;
}
bool IsYellow(COLORREF c) {
    return GetRValue(c) > 0xC0 && GetGValue(c) > 0xC0 && GetBValue(c) < 0x60;
}
bool IsGreen(COLORREF c) {
    return GetRValue(c) < 0x60 && GetGValue(c) > 0xC0 && GetBValue(c) < 0x80;
}

class RevguideTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(FindWindowW(nullptr, ipc::title::REVGUIDE), nullptr)
            << "parking lines of an earlier run are still there";
        SetCamera(1);
        ASSERT_TRUE(m_board.ClearLog());
    }

    void SetCamera(int status) {
        m_board.Call("test rearcam " + std::to_string(status),
                     [&](board::BoardState& s) { s.rearCamStatus = status; });
    }

    // Started as the controller starts it; the dialog's window once shown.
    HWND Start() {
        m_process = std::make_unique<StartedProcess>(kRevguide, L"1");
        if (!m_process->Started())
            return nullptr;
        const HWND dialog = WaitForWindow(ipc::title::REVGUIDE);
        if (dialog == nullptr || !WaitUntilVisible(dialog))
            return nullptr;
        return dialog;
    }

    bool Shows(POINT at, bool (*looks)(COLORREF)) {
        return WaitFor([&] { return looks(ScreenPixel(at)); });
    }
    bool Shows(POINT at, COLORREF colour) {
        return WaitFor([&] { return ScreenPixel(at) == colour; });
    }

    board::SharedBoard m_board;
    std::unique_ptr<StartedProcess> m_process;
};

TEST_F(RevguideTest, ShowsTheGuideLinesTopmostOverTheKeyColourAndSwitchesTheBoardOnce) {
    const HWND dialog = Start();
    ASSERT_NE(dialog, nullptr);
    RECT rect = {};
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 800);
    EXPECT_EQ(rect.bottom, 480);
    EXPECT_NE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);

    EXPECT_TRUE(Shows(kAboveLines, kVideoKey));
    EXPECT_TRUE(Shows({0, 0}, kVideoKey));
    EXPECT_TRUE(Shows({799, 479}, kVideoKey));
    EXPECT_TRUE(Shows(kBetweenLines, kVideoKey)) << "black in the bitmap is left out";
    EXPECT_TRUE(Shows(kNearLeftRed, IsRed)) << "near the bumper";
    EXPECT_TRUE(Shows(kMiddleYellowTick, IsYellow));
    EXPECT_TRUE(Shows(kFarGreenBar, IsGreen)) << "far off";

    ASSERT_TRUE(WaitFor([] { return CountInBoardLog("ChangeToParkingLine") == 1; }));
    // Later paints leave the board's picture alone, as does a plugged-in camera.
    InvalidateRect(dialog, nullptr, FALSE);
    ASSERT_TRUE(
        PostMessageW(dialog, fixed::WM_REAR_CAM, fixed::kRearCamOn, fixed::kRearCamInserted));
    PumpFor(400);
    EXPECT_EQ(CountInBoardLog("ChangeToParkingLine"), 1u);
    EXPECT_TRUE(Shows(kNearLeftRed, IsRed));

    // The reverse gear's message switches it again.
    ASSERT_TRUE(
        PostMessageW(dialog, fixed::WM_REAR_CAM, fixed::kRearCamOn, fixed::kRearCamReverse));
    EXPECT_TRUE(WaitFor([] { return CountInBoardLog("ChangeToParkingLine") == 2; }));
    EXPECT_FALSE(m_process->WaitForExit(0));

    ASSERT_TRUE(PostMessageW(dialog, WM_CLOSE, 0, 0));
    EXPECT_TRUE(m_process->WaitForExit(kLimitMs));
}

TEST_F(RevguideTest, CameraOffAtTheBoardClosesItAndTheNavigationRedrawsOnce) {
    PeerWindow navi(L"Qarvi");
    ASSERT_NE(Start(), nullptr);
    PumpFor(500);
    EXPECT_EQ(navi.CopyCount(kNavRedraw), 0u);

    const DWORD off = GetTickCount();
    SetCamera(0);
    ASSERT_TRUE(m_process->WaitForExit(kLimitMs));
    const DWORD tookMs = GetTickCount() - off;
    RecordProperty("close_after_camera_off_ms", static_cast<int>(tookMs));
    EXPECT_EQ(m_process->ExitCode(), 0u);
    EXPECT_TRUE(WaitFor([&] { return navi.CopyCount(kNavRedraw) == 1; }));
    EXPECT_EQ(FindWindowW(nullptr, ipc::title::REVGUIDE), nullptr);
}

TEST_F(RevguideTest, TheControllersCloseEndsItAndTheNavigationRedrawsOnce) {
    PeerWindow navi(L"Qarvi");
    const HWND dialog = Start();
    ASSERT_NE(dialog, nullptr);

    ASSERT_TRUE(PostMessageW(dialog, WM_CLOSE, 0, 0));
    ASSERT_TRUE(m_process->WaitForExit(kLimitMs));
    EXPECT_TRUE(WaitFor([&] { return navi.CopyCount(kNavRedraw) == 1; }));
    PumpFor(200);
    EXPECT_EQ(navi.CopyCount(kNavRedraw), 1u);
}

TEST_F(RevguideTest, TheCameraOffMessageClosesItTellingTheNavigationTwice) {
    PeerWindow navi(L"Qarvi");
    const HWND dialog = Start();
    ASSERT_NE(dialog, nullptr);

    ASSERT_TRUE(
        PostMessageW(dialog, fixed::WM_REAR_CAM, fixed::kRearCamOff, fixed::kRearCamReverse));
    ASSERT_TRUE(m_process->WaitForExit(kLimitMs));
    EXPECT_TRUE(WaitFor([&] { return navi.CopyCount(kNavRedraw) == 2; }))
        << "once itself, once through the close it posts";
}

TEST_F(RevguideTest, ClosesWithoutANavigation) {
    const HWND dialog = Start();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(PostMessageW(dialog, WM_CLOSE, 0, 0));
    EXPECT_TRUE(m_process->WaitForExit(kLimitMs));
}

} // namespace
