// The running unit and the rear camera, driven by the board tool as a
// person reversing would: the reverse gear brings up the parking guide
// lines topmost over the camera picture at full brightness, the gear out
// closes them, and reversing again leaves one window of lines.
#include "guide_lines.h"
#include "unit_run.h"

#include "common/window_titles.h"

#include "testing/files.h"
#include "testing/pixels.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::WaitFor;
namespace title = ipc::title;

constexpr DWORD kBootLimitMs = 20000;
constexpr DWORD kWindowLimitMs = 10000;
// The lines go within a second on the unit; the bound is generous for a
// loaded machine, and the time taken is recorded.
constexpr DWORD kCloseLimitMs = 3000;
// Longer than a period of the brightness timer.
constexpr DWORD kBrightnessPeriodsMs = 2500;

const wchar_t kDebugLog[] = L"D:\\TEMP\\rear_camera_test.log";
const wchar_t kBoardTool[] = L"D:\\ResidentFlash\\System\\BoardTool.exe";
constexpr COLORREF kVideoKey = RGB(0x10, 0x00, 0x10);
using system_test::GuideLineWindows;

size_t CountInBoardLog(const std::string& line) {
    const std::string log = test_support::ReadFileText(L"D:\\TEMP\\board.log");
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++count;
    return count;
}

class RearCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* t : system_test::UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, t), nullptr)
                << "a window of an earlier run is still there";
        // The first start: the parking lines are on by default.
        system_test::EmptyDataStorage();
        ASSERT_TRUE(Board(L"rearcam 0"));
        ASSERT_TRUE(m_run.Start());
        ASSERT_TRUE(WaitFor([] { return system_test::IsShown(title::MAINSCREEN); }, kBootLimitMs));
    }

    void TearDown() override {
        EXPECT_TRUE(Board(L"rearcam 0"));
        EXPECT_TRUE(m_run.End());
    }

    static bool Board(const wchar_t* arguments) {
        test_support::StartedProcess tool(kBoardTool, arguments);
        return tool.Started() && tool.WaitForExit(kWindowLimitMs) && tool.ExitCode() == 0;
    }

    system_test::UnitRun m_run{kDebugLog};
};

TEST_F(RearCameraTest, ReverseShowsTheGuideLinesTopmostAndTheGearOutClosesThem) {
    ASSERT_TRUE(Board(L"rearcam 1"));
    const HWND lines = test_support::WaitForWindow(title::REVGUIDE, kWindowLimitMs);
    ASSERT_NE(lines, nullptr);
    ASSERT_TRUE(test_support::WaitUntilVisible(lines));
    EXPECT_NE(GetWindowLongW(lines, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_TRUE(WaitFor([] { return test_support::ScreenPixel({400, 100}) == kVideoKey; }));
    EXPECT_TRUE(WaitFor(system_test::GuideLinesOnScreen)) << "the guide lines show";
    EXPECT_EQ(m_run.CountInLog("CONTROLLER receive WM_REAR_CAM"), 1u);

    // Full brightness, kept while reversing.
    EXPECT_TRUE(WaitFor([] { return CountInBoardLog("SetBrightness 10") >= 1; }));
    const size_t brightnessCalls = CountInBoardLog("SetBrightness");
    test_support::PumpFor(kBrightnessPeriodsMs);
    EXPECT_EQ(CountInBoardLog("SetBrightness"), brightnessCalls);

    const DWORD off = GetTickCount();
    ASSERT_TRUE(Board(L"rearcam 0"));
    EXPECT_TRUE(WaitFor([lines] { return !IsWindow(lines); }, kCloseLimitMs));
    RecordProperty("lines_closed_after_ms", static_cast<int>(GetTickCount() - off));
    EXPECT_EQ(GuideLineWindows(), 0);
}

TEST_F(RearCameraTest, ReversingAgainLeavesOneWindowOfLines) {
    ASSERT_TRUE(Board(L"rearcam 1"));
    ASSERT_NE(test_support::WaitForWindow(title::REVGUIDE, kWindowLimitMs), nullptr);
    // The board tells once more, as a gear that rattles would.
    ASSERT_TRUE(Board(L"rearcam 1"));
    EXPECT_TRUE(
        WaitFor([this] { return m_run.CountInLog("CONTROLLER receive WM_REAR_CAM") == 2; }));
    test_support::PumpFor(1000);
    EXPECT_EQ(GuideLineWindows(), 1);

    // Out and straight in again.
    ASSERT_TRUE(Board(L"rearcam 0"));
    ASSERT_TRUE(Board(L"rearcam 1"));
    EXPECT_TRUE(WaitFor([] { return system_test::IsShown(title::REVGUIDE); }, kWindowLimitMs));
    test_support::PumpFor(1000);
    EXPECT_EQ(GuideLineWindows(), 1);
    EXPECT_TRUE(system_test::IsShown(title::REVGUIDE));
}

} // namespace
