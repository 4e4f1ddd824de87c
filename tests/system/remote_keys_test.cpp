// The remote control's keys in the running unit, as its driver (the board
// tool's "key") sends them to the controller: a burst of one key acts
// once, after the key's delay from the last press. The trip program's
// buttons act as remote keys while the trip setting is on.
#include "settings_unit_test.h"

#include "common/fixed_messages.h"
#include "common/message_codes.h"
#include "common/window_titles.h"

#include "testing/logs.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

namespace {

using test_support::WaitFor;
namespace title = ipc::title;

constexpr DWORD kLimitMs = system_test::SettingsUnitTest::kLimitMs;
// The screen keys act this long after their last press, the volume keys
// after kVolumeKeyMs.
constexpr DWORD kScreenKeyMs = 600;
constexpr uint32_t kF9 = 120;
// The trip program's music button.
constexpr uint32_t kTripMusic = 114;
constexpr uint32_t kRight = 39;

const wchar_t kDebugLog[] = L"D:\\TEMP\\remote_keys_test.log";
const wchar_t kBoardTool[] = L"D:\\ResidentFlash\\System\\BoardTool.exe";

class RemoteKeysTest : public system_test::SettingsUnitTest {
  protected:
    RemoteKeysTest() : SettingsUnitTest(kDebugLog) {}

    void SetUp() override {
        SettingsUnitTest::SetUp();
        m_controller = FindWindowW(nullptr, title::CONTROLLER);
        ASSERT_NE(m_controller, nullptr);
    }

    // A key as the remote's driver sends it; the time it went.
    DWORD Press(uint32_t key) {
        EXPECT_TRUE(PostMessageW(m_controller, ipc::fixed_message::REMOTE_MESSAGE, key, 0));
        return GetTickCount();
    }

    HWND m_controller = nullptr;
};

TEST_F(RemoteKeysTest, ThreeMusicKeysWithin600MsSwitchOnceAfterTheLast) {
    const size_t refreshes = m_setting.CountInLog("c2g 139 0");
    Press(kF9);
    test_support::PumpFor(200);
    Press(kF9);
    test_support::PumpFor(200);
    const DWORD last = Press(kF9);

    ASSERT_TRUE(WaitFor([] { return system_test::IsShown(title::MUSIC); }, kLimitMs))
        << m_run.DebugLog();
    // The timer of the last press fired: never earlier than its delay.
    EXPECT_GE(GetTickCount() - last, kScreenKeyMs - test_support::kTickStepMs);
    EXPECT_TRUE(WaitFor([] { return !system_test::IsShown(title::MAINSCREEN); }, kLimitMs));
    // Each switch tells the settings program it was left; a second switch
    // would tell it again.
    ASSERT_TRUE(WaitFor([&] { return m_setting.CountInLog("c2g 139 0") > refreshes; }, kLimitMs));
    test_support::PumpFor(2 * kScreenKeyMs);
    EXPECT_EQ(m_setting.CountInLog("c2g 139 0"), refreshes + 1) << "one switch";
}

TEST_F(RemoteKeysTest, TheBoardToolPressesTheKeysABurstOfVolumeKeysRaisesOnce) {
    const auto before = system_test::StoredSettings();
    ASSERT_TRUE(before);
    ASSERT_LT(before->nSystemVolume, 10);
    m_setting.MarkAnswers();

    test_support::StartedProcess tool(kBoardTool, L"key RIGHT RIGHT RIGHT");
    ASSERT_TRUE(tool.Started());
    ASSERT_TRUE(tool.WaitForExit(kLimitMs));
    EXPECT_EQ(tool.ExitCode(), 0u);

    const int32_t raised = before->nSystemVolume + 1;
    EXPECT_TRUE(m_setting.WaitForAnswer(80, raised, kLimitMs));
    ASSERT_TRUE(m_setting.Settle(kLimitMs));
    size_t volumeAnswers = 0;
    for (const std::string& answer : m_setting.AnswersSinceSend())
        volumeAnswers += answer.rfind("80 ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(volumeAnswers, 1u) << "one step for the burst";
    const auto after = system_test::StoredSettings();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->nSystemVolume, raised);
}

TEST_F(RemoteKeysTest, AnUnknownKeyIsRefusedByTheTool) {
    test_support::StartedProcess tool(kBoardTool, L"key F9 ENTER");
    ASSERT_TRUE(tool.Started());
    ASSERT_TRUE(tool.WaitForExit(kLimitMs));
    EXPECT_EQ(tool.ExitCode(), 2u);
    test_support::PumpFor(2 * kScreenKeyMs);
    EXPECT_FALSE(system_test::IsShown(title::MUSIC)) << "no key of the line was sent";
}

TEST_F(RemoteKeysTest, TheTripProgramsMusicButtonActsOnlyWhileTheTripSettingIsOn) {
    const auto tripButton = [this] {
        EXPECT_TRUE(PostMessageW(m_controller, ipc::trip::WM_RVK_KEY_PRESSED, kTripMusic, 0));
    };
    tripButton();
    ASSERT_TRUE(m_setting.Settle(kLimitMs));
    test_support::PumpFor(2 * kScreenKeyMs);
    EXPECT_FALSE(system_test::IsShown(title::MUSIC)) << "the trip setting is off";
    EXPECT_EQ(m_run.CountInLog("TRIPController::OnRVKKey"), 0u);

    ASSERT_TRUE(m_setting.Send(ipc::gui_to_controller::SET_GUI_TRIP_MODE, 1));
    ASSERT_TRUE(m_setting.Settle(kLimitMs));
    tripButton();
    ASSERT_TRUE(WaitFor([] { return system_test::IsShown(title::MUSIC); }, kLimitMs))
        << m_run.DebugLog();
    EXPECT_EQ(m_run.CountInLog("[TRIP - TRIPController::OnRVKKey] wParam - 114"), 1u);
}

} // namespace
