// The running unit and the navigation's broadcast "KVL_MSG_BROADCAST": the
// main-menu call starts the quick bar in front and a second one closes it;
// the navigation stand-in's own broadcasts (shown, gone) take the quick bar
// away with the navigation and bring the main menu back.
//
// The test plays the navigation for the main-menu call, which the
// navigation stand-in never sends: the broadcast names no sender.
#include "unit_run.h"

#include "common/fixed_messages.h"
#include "common/message_names.h"
#include "common/window_titles.h"

#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using test_support::WaitFor;
namespace nav = ipc::nav_broadcast;
namespace title = ipc::title;

constexpr DWORD kBootLimitMs = 20000;
constexpr DWORD kWindowLimitMs = 10000;
// The quick bar closes by itself five seconds after it came up; the
// controller's close is much quicker.
constexpr DWORD kCloseLimitMs = 2000;

const wchar_t kDebugLog[] = L"D:\\TEMP\\navi_quick_bar_test.log";
const wchar_t kNavigation[] = L"D:\\SDMMC DISK\\Routima_Qarvi\\Bin\\Qarvi_DMU.exe";

class NaviQuickBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const wchar_t* t : system_test::UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, t), nullptr)
                << "a window of an earlier run is still there";
        // The first start: the unit boots to the main menu.
        system_test::EmptyDataStorage();
        m_broadcast = RegisterWindowMessageW(ipc::message_name::KVL_MSG_BROADCAST);
        ASSERT_NE(m_broadcast, 0u);
        ASSERT_TRUE(m_run.Start());
        ASSERT_TRUE(WaitFor([] { return system_test::IsShown(title::MAINSCREEN); }, kBootLimitMs));
    }

    void TearDown() override {
        // The navigation is the test's, not the unit's: it goes first.
        m_navigation.reset();
        EXPECT_TRUE(m_run.End());
    }

    bool MainMenuCall() const {
        return PostMessageW(HWND_BROADCAST, m_broadcast, nav::BM_MAIN_MENU_CALL, 0) != 0;
    }

    // Starts the navigation stand-in and waits until its map is in front,
    // as it is when its menu key is pressed: the quick bar shows only over
    // the navigation in the foreground. The map's window, or null.
    HWND StartNavigation() {
        m_navigation = std::make_unique<test_support::StartedProcess>(kNavigation, L"1");
        if (!m_navigation->Started())
            return nullptr;
        HWND map = test_support::WaitForWindow(title::NAVIGATION, kWindowLimitMs);
        if (map == nullptr ||
            !WaitFor([map] { return GetForegroundWindow() == map; }, kWindowLimitMs))
            return nullptr;
        return map;
    }

    UINT m_broadcast = 0;
    system_test::UnitRun m_run{kDebugLog};
    std::unique_ptr<test_support::StartedProcess> m_navigation;
};

TEST_F(NaviQuickBarTest, MainMenuCallStartsTheQuickBarAndASecondClosesIt) {
    ASSERT_NE(StartNavigation(), nullptr) << "the navigation is in front";
    ASSERT_TRUE(MainMenuCall());
    HWND bar = test_support::WaitForWindow(title::SWIFTBAR, kWindowLimitMs);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(WaitFor([] { return system_test::IsShown(title::SWIFTBAR); }, kWindowLimitMs));

    // Well before the quick bar would close by itself when left untouched.
    ASSERT_TRUE(IsWindow(bar));
    ASSERT_TRUE(MainMenuCall());
    EXPECT_TRUE(WaitFor([bar] { return !IsWindow(bar); }, kCloseLimitMs));
    EXPECT_EQ(FindWindowW(nullptr, title::SWIFTBAR), nullptr) << "no second quick bar";
    EXPECT_EQ(m_run.CountInLog("BM_MAIN_MENU_CALL"), 2u);
}

TEST_F(NaviQuickBarTest, TheQuickBarGoesWithTheNavigation) {
    HWND map = StartNavigation();
    ASSERT_NE(map, nullptr) << "the navigation is in front";
    ASSERT_TRUE(MainMenuCall());
    ASSERT_NE(test_support::WaitForWindow(title::SWIFTBAR, kWindowLimitMs), nullptr);

    // The stand-in broadcasts BM_NOTIFY_DESTROY as its window goes.
    ASSERT_TRUE(PostMessageW(map, WM_CLOSE, 0, 0));
    ASSERT_TRUE(m_navigation->WaitForExit(kWindowLimitMs));
    EXPECT_TRUE(test_support::WaitUntilGone(title::SWIFTBAR, kWindowLimitMs));
    EXPECT_TRUE(
        WaitFor([this] { return m_run.CountInLog("BM_NOTIFY_DESTROY") == 1; }, kWindowLimitMs));
    EXPECT_TRUE(system_test::IsShown(title::MAINSCREEN)) << "back to the main menu";
}

} // namespace
