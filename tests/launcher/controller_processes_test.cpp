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

#include <cstdint>
#include <functional>
#include <optional>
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
        // A start that gave up early leaves a child whose window comes
        // later; closed all the same, it does not outlive the test (and
        // hold the test's output open for its whole life).
        if (HWND window = test_support::WaitForWindow(m_title.c_str(), 10000))
            PostMessageW(window, WM_CLOSE, 0, 0);
        test_support::WaitFor([&] { return FindWindowW(nullptr, m_title.c_str()) == nullptr; },
                              10000);
    }
    const wchar_t* Title() const { return m_title.c_str(); }

  private:
    std::wstring m_title;
};

// How many handles `rounds` calls of `round` leave in this process, after
// a first call that makes what every call shares; nothing when they
// cannot be counted.
std::optional<int64_t> HandlesLeftBy(int rounds, const std::function<void(int round)>& round) {
    round(0);
    const auto before = test_support::OwnHandleCount();
    for (int i = 1; i <= rounds; ++i)
        round(i);
    const auto after = test_support::OwnHandleCount();
    if (!before || !after)
        return std::nullopt;
    return static_cast<int64_t>(*after) - static_cast<int64_t>(*before);
}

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
    constexpr int kStarts = 8;
    EXPECT_EQ(HandlesLeftBy(kStarts, startAndClose), 0)
        << "handles left by " << kStarts << " starts";
}

TEST(ControllerProcesses, AFailedStartIsReported) {
    controller::Win32Processes processes;
    EXPECT_FALSE(processes.Launch(L"\\no such folder\\none.exe", L"1"));

    processes.LaunchAside(L"\\no such folder\\none.exe", L"K");
    EXPECT_FALSE(processes.AwaitLaunchAside());
    EXPECT_FALSE(processes.AwaitLaunchAside()) << "nothing asked for";
}

struct TitleCount {
    const std::wstring* title;
    size_t found = 0;
};

BOOL CALLBACK CountTitled(HWND window, LPARAM param) {
    TitleCount& count = *reinterpret_cast<TitleCount*>(param);
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    count.found += *count.title == text;
    return TRUE;
}

size_t WindowsTitled(const std::wstring& title) {
    TitleCount count{&title};
    EnumWindows(&CountTitled, reinterpret_cast<LPARAM>(&count));
    return count.found;
}

// A start beside the caller's next start and wait: both programs come up,
// the one asked for first reported once it is created, and no handle of
// either is left.
TEST(ControllerProcesses, AStartAsideRunsBesideTheNextStart) {
    controller::Win32Processes processes;
    auto startBoth = [&](int round) {
        // Both children take the title from the environment, whenever
        // their process is created.
        WindowChild children(UniqueTitle((L"BESIDE" + std::to_wstring(round)).c_str()));
        processes.LaunchAside(kChild.c_str(), L"K");
        ASSERT_TRUE(processes.Launch(kChild.c_str(), L"1"));
        processes.WaitForStart(children.Title(), 0);
        EXPECT_TRUE(processes.AwaitLaunchAside());
        EXPECT_TRUE(test_support::WaitFor([&] { return WindowsTitled(children.Title()) == 2; }));
        // One closed by the test, the other as the child's guard goes.
        test_support::WaitFor([&] {
            if (WindowsTitled(children.Title()) < 2)
                return true;
            PostMessageW(FindWindowW(nullptr, children.Title()), WM_CLOSE, 0, 0);
            return false;
        });
    };
    constexpr int kRounds = 4;
    EXPECT_EQ(HandlesLeftBy(kRounds, startBoth), 0)
        << "handles left by " << kRounds << " starts aside";
}

} // namespace
