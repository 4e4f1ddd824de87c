// The fixture of the tests that drive the running unit through the
// settings stand-in: the unit booted from its first start (nothing of an
// earlier run left, an empty \DataStorage), the main menu on the screen
// and the controller answering the stand-in.
#pragma once

#include "setting_standin.h"
#include "unit_run.h"

#include "common/window_titles.h"

#include "testing/logs.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

namespace system_test {

class SettingsUnitTest : public ::testing::Test {
  public:
    static constexpr DWORD kBootLimitMs = 20000;
    // Any answer, switch or program start of the unit comes within this.
    static constexpr DWORD kLimitMs = 10000;

  protected:
    explicit SettingsUnitTest(std::wstring debugLog) : m_run(std::move(debugLog)) {}

    void SetUp() override {
        for (const wchar_t* title : UnitWindowTitles())
            ASSERT_EQ(FindWindowW(nullptr, title), nullptr)
                << "a window of an earlier run is still there";
        EmptyDataStorage();
        test_support::ClearLog(L"Setting");
        ASSERT_NO_FATAL_FAILURE(BeforeStart());
        ASSERT_TRUE(m_run.Start());
        ASSERT_TRUE(
            test_support::WaitFor([] { return IsShown(ipc::title::MAINSCREEN); }, kBootLimitMs));
        // The controller has the settings window once it answers it.
        ASSERT_TRUE(m_setting.Settle(kLimitMs)) << m_run.DebugLog();
    }

    void TearDown() override {
        EXPECT_TRUE(m_run.End());
        // What a test stored here would greet the next start of the unit.
        EmptyDataStorage();
    }

    // What a test lays out on the unit's storage before it starts.
    virtual void BeforeStart() {}

    UnitRun m_run;
    SettingStandin m_setting;
};

} // namespace system_test
