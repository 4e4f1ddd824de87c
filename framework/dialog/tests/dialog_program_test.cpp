// The dialog skeleton with real processes: the dialog is the program's
// window, a second start runs beside the first (no single-instance guard),
// and closing the dialog ends its program.
#include "testing/files.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

using namespace test_support;

const wchar_t kTitle[] = L"DIALOG_DEMO";

std::wstring DemoImage() {
    return ProgramFolder() + L"\\DialogDemo.exe";
}

BOOL CALLBACK CollectTitled(HWND hwnd, LPARAM param) {
    wchar_t text[32] = {};
    GetWindowTextW(hwnd, text, 32);
    if (std::wstring(text) == kTitle)
        reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
    return TRUE;
}

std::vector<HWND> DemoWindows() {
    std::vector<HWND> windows;
    EnumWindows(CollectTitled, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

TEST(DialogProgram, TwoStartsRunSideBySideAndEachEndsWithItsDialog) {
    ASSERT_TRUE(DemoWindows().empty()) << "a demo of an earlier run is still there";
    StartedProcess first(DemoImage().c_str(), nullptr);
    StartedProcess second(DemoImage().c_str(), nullptr);
    ASSERT_TRUE(first.Started() && second.Started());
    ASSERT_TRUE(WaitFor([] { return DemoWindows().size() == 2; }));

    const HWND dialog = DemoWindows().front();
    EXPECT_TRUE(WaitUntilVisible(dialog));
    RECT rect = {};
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(rect.right - rect.left, 200) << "placed by its initialisation";

    DWORD owner = 0;
    GetWindowThreadProcessId(dialog, &owner);
    StartedProcess& closed = GetProcessId(first.Handle()) == owner ? first : second;
    StartedProcess& running = &closed == &first ? second : first;
    ASSERT_TRUE(PostMessageW(dialog, WM_CLOSE, 0, 0));
    EXPECT_TRUE(closed.WaitForExit(kLimitMs)) << "closing the dialog ends its program";
    EXPECT_FALSE(running.WaitForExit(0)) << "the other runs on";
    ASSERT_EQ(DemoWindows().size(), 1u);

    ASSERT_TRUE(PostMessageW(DemoWindows().front(), WM_CLOSE, 0, 0));
    EXPECT_TRUE(running.WaitForExit(kLimitMs));
}

} // namespace
