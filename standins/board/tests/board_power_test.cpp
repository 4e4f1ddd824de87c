// The unit's power, BoardPower: it boots a program of the unit and ends
// with the unit. A reset asked of the board, by a program of the unit or
// from outside, ends every program of the unit and BoardPower asks to be
// started again (exit code 3).
#include "common/window_titles.h"

#include <program_test_support.h>

#include "testing/logs.h"
#include "testing/process.h"
#include "testing/wait.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::StartedProcess;

constexpr DWORD kLimitMs = 15000;
constexpr DWORD kEnded = 0;
constexpr DWORD kNoBoot = 1;
constexpr DWORD kReset = 3;

const wchar_t kPower[] = L"D:\\ResidentFlash\\System\\BoardPower.exe";
const wchar_t kLibrary[] = L"D:\\ResidentFlash\\System\\IOControl.dll";
// A GUI stub named after no program of the unit takes its file name as title.
const wchar_t kUnitStub[] = L"D:\\TEMP\\PowerTestUnit.exe";
const wchar_t kUnitStubTitle[] = L"PowerTestUnit";

DWORD ExitCodeAfter(StartedProcess& power) {
    DWORD code = 0xFFFFFFFF;
    if (power.WaitForExit(kLimitMs))
        GetExitCodeProcess(power.Handle(), &code);
    return code;
}

bool BoardLogHas(const std::string& line) {
    return test_support::LogHas(L"board", line);
}

TEST(BoardPowerTest, AProgramOfTheUnitThatResetsTheSystemEndsWithIt) {
    test_support::ClearLog(L"board");
    // Popup kind 15 resets the system five seconds after it came up.
    const std::wstring arguments =
        L"\"" + std::wstring(L"D:\\ResidentFlash\\System\\Popup.exe") + L"\" 15";
    StartedProcess power(kPower, arguments.c_str());
    ASSERT_TRUE(power.Started());
    HWND popup = test_support::WaitForWindow(ipc::title::POPUP, kLimitMs);
    ASSERT_NE(popup, nullptr);

    EXPECT_EQ(ExitCodeAfter(power), kReset);
    EXPECT_TRUE(BoardLogHas("ResetSystem"));
    EXPECT_TRUE(test_support::WaitUntilGone(ipc::title::POPUP, kLimitMs))
        << "the popup ended with the unit instead of going on";
}

TEST(BoardPowerTest, AResetFromOutsideTheUnitEndsItAndTheCallerGoesOn) {
    launcher_test::StubCopy stub(kUnitStub, launcher_test::StubCopy::Use::AnyName);
    ASSERT_TRUE(stub.Placed());
    StartedProcess power(kPower, kUnitStub);
    ASSERT_TRUE(power.Started());
    ASSERT_NE(test_support::WaitForWindow(kUnitStubTitle, kLimitMs), nullptr);

    HMODULE board = LoadLibraryW(kLibrary);
    ASSERT_NE(board, nullptr);
    auto reset =
        reinterpret_cast<void (*)()>(reinterpret_cast<void*>(GetProcAddress(board, "ResetSystem")));
    ASSERT_NE(reset, nullptr);
    const DWORD before = GetTickCount();
    reset();
    EXPECT_LT(GetTickCount() - before, 5000u) << "a caller outside the unit does not wait";
    FreeLibrary(board);

    EXPECT_EQ(ExitCodeAfter(power), kReset);
    EXPECT_TRUE(test_support::WaitUntilGone(kUnitStubTitle, kLimitMs));
}

TEST(BoardPowerTest, TheUnitEndingByItselfEndsThePower) {
    launcher_test::StubCopy stub(kUnitStub, launcher_test::StubCopy::Use::AnyName);
    ASSERT_TRUE(stub.Placed());
    StartedProcess power(kPower, kUnitStub);
    ASSERT_TRUE(power.Started());
    HWND unit = test_support::WaitForWindow(kUnitStubTitle, kLimitMs);
    ASSERT_NE(unit, nullptr);
    PostMessageW(unit, WM_CLOSE, 0, 0);
    EXPECT_EQ(ExitCodeAfter(power), kEnded);
}

TEST(BoardPowerTest, AProgramThatCannotStartIsNoBoot) {
    StartedProcess power(kPower, L"\"D:\\TEMP\\no such program.exe\"");
    ASSERT_TRUE(power.Started());
    EXPECT_EQ(ExitCodeAfter(power), kNoBoot);
}

} // namespace
