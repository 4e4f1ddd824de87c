// The controller's program starts with real processes: the wait after a
// start runs from the start request and lasts until the program's window
// is there, whichever is later.
#include "services/win32/win32_processes.h"

#include "ce_child_protocol.h"

#include "testing/files.h"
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

TEST(ControllerProcesses, AFailedStartIsReported) {
    controller::Win32Processes processes;
    EXPECT_FALSE(processes.Launch(L"\\no such folder\\none.exe", L"1"));
}

} // namespace
