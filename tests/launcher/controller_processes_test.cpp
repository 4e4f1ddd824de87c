// The controller's program starts with real processes: the wait after a
// start runs from the start request and lasts until the program's window
// is there, whichever is later, and leaves no handle behind.
#include "services/win32/win32_processes.h"

#include "ce_child_protocol.h"

#include "testing/files.h"
#include "testing/handles.h"
#include "testing/wait.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::wstring kChild = test_support::ProgramFolder() + L"\\ce_child.exe";

// The child shows a window with this title.
class WindowChild {
  public:
    explicit WindowChild(const std::wstring& title) : m_title(title) {
        SetEnvironmentVariableW(ce_child::kModeVariable, L"window");
        SetEnvironmentVariableW(ce_child::kTitleVariable, title.c_str());
    }
    ~WindowChild() {
        SetEnvironmentVariableW(ce_child::kModeVariable, nullptr);
        SetEnvironmentVariableW(ce_child::kTitleVariable, nullptr);
        if (HWND window = FindWindowW(nullptr, m_title.c_str()))
            PostMessageW(window, WM_CLOSE, 0, 0);
        test_support::WaitFor([&] { return FindWindowW(nullptr, m_title.c_str()) == nullptr; },
                              10000);
    }
    const wchar_t* Title() const { return m_title.c_str(); }

  private:
    std::wstring m_title;
};

std::wstring UniqueTitle(const wchar_t* name) {
    return std::wstring(L"PROCESSES_TEST_") + name + L"_" + std::to_wstring(GetCurrentProcessId());
}

TEST(ControllerProcesses, AStartsWaitRunsFromTheRequestAndUntilTheWindow) {
    controller::Win32Processes processes;

    // No wait of its own: the start still waits for the program's window.
    WindowChild quick(UniqueTitle(L"QUICK"));
    ASSERT_TRUE(processes.Launch(kChild.c_str(), L"1"));
    processes.WaitForStart(quick.Title(), 0);
    EXPECT_NE(FindWindowW(nullptr, quick.Title()), nullptr) << "returned before the window";

    // A wait longer than the start: all of it, counted from the request
    // (the tick count moves in steps).
    WindowChild waited(UniqueTitle(L"WAITED"));
    constexpr uint32_t kWaitMs = 400;
    const DWORD asked = GetTickCount();
    ASSERT_TRUE(processes.Launch(kChild.c_str(), L"1"));
    processes.WaitForStart(waited.Title(), kWaitMs);
    EXPECT_GE(GetTickCount() - asked + test_support::kTickStepMs, kWaitMs);
    EXPECT_NE(FindWindowW(nullptr, waited.Title()), nullptr);
}

// The controller starts a program on every switch to it: a unit that runs
// for hours must not lose a handle to each.
TEST(ControllerProcesses, StartsLeaveNoHandleBehind) {
    controller::Win32Processes processes;
    auto startAndClose = [&](int round) {
        WindowChild child(UniqueTitle((L"ROUND" + std::to_wstring(round)).c_str()));
        ASSERT_TRUE(processes.Launch(kChild.c_str(), L"1"));
        processes.WaitForStart(child.Title(), 0);
        EXPECT_NE(FindWindowW(nullptr, child.Title()), nullptr);
    };
    startAndClose(0); // the first start makes what every start shares
    const auto before = test_support::OwnHandleCount();
    ASSERT_TRUE(before);
    constexpr int kStarts = 8;
    for (int round = 1; round <= kStarts; ++round)
        startAndClose(round);
    const auto after = test_support::OwnHandleCount();
    ASSERT_TRUE(after);
    EXPECT_EQ(*after, *before) << "handles left by " << kStarts << " starts";
}

TEST(ControllerProcesses, AFailedStartIsReported) {
    controller::Win32Processes processes;
    EXPECT_FALSE(processes.Launch(L"\\no such folder\\none.exe", L"1"));
}

} // namespace
