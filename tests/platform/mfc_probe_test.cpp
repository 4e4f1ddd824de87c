// A program built only on the MFC subset opens its 800x480 frame under
// the title given, answers through its message map across processes, and
// a second instance finds the first by that title.
#include "mfc_probe_protocol.h"

#include "testing/process.h"
#include "testing/wait.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test_support::StartedProcess;
using test_support::WaitFor;
using test_support::WaitForWindow;

// The probe started with this title as its command line.
struct Probe : StartedProcess {
    explicit Probe(const std::wstring& title) : StartedProcess(MFC_PROBE_EXE, title.c_str()) {}
    // The exit code, or -1 when the process is still running after the wait.
    int WaitForExitCode(DWORD limitMs) {
        return WaitForExit(limitMs) ? static_cast<int>(ExitCode()) : -1;
    }
};

TEST(MfcProbe, FrameIsFoundByTitleAndTheSecondInstanceFindsTheFirst) {
    const std::wstring title = L"MFC_PROBE_" + std::to_wstring(GetCurrentProcessId());
    Probe first(title);
    ASSERT_TRUE(first.Started()) << "error " << GetLastError();
    HWND frame = WaitForWindow(title.c_str(), 10000);
    ASSERT_NE(frame, nullptr) << "frame not found by its title";
    // The title is found from the frame's creation on; it is shown after.
    EXPECT_TRUE(test_support::WaitUntilVisible(frame));

    RECT rect = {};
    GetWindowRect(frame, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right - rect.left, 800);
    EXPECT_EQ(rect.bottom - rect.top, 480);
    const LONG style = GetWindowLongW(frame, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_VISIBLE);

    // The registered message passes the probe's map; its worker thread has
    // posted to the main window by then (bounded wait).
    const UINT ping = RegisterWindowMessageW(mfc_probe::kPingMessage);
    DWORD_PTR answer = 0;
    WaitFor(
        [&] {
            return SendMessageTimeoutW(frame, ping, 20, 22, SMTO_ABORTIFHUNG, 5000, &answer) != 0 &&
                   answer == 42 + mfc_probe::kWorkerBonus;
        },
        5000);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(42 + mfc_probe::kWorkerBonus));

    int32_t value = 7;
    COPYDATASTRUCT cds = {mfc_probe::kCopyCode, sizeof(value), &value};
    EXPECT_NE(SendMessageTimeoutW(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds),
                                  SMTO_ABORTIFHUNG, 5000, &answer),
              0);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));

    Probe second(title);
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExitCode(10000), mfc_probe::kExitFoundFirst);
    // The first ends when told, though its worker thread never returns.
    EXPECT_EQ(first.WaitForExitCode(10000), mfc_probe::kExitFoundByPeer);
    EXPECT_EQ(FindWindowW(nullptr, title.c_str()), nullptr);
}

TEST(MfcProbe, EndingTheUiThreadEndsTheProcess) {
    const std::wstring title = L"MFC_PROBE_END_" + std::to_wstring(GetCurrentProcessId());
    Probe probe(title);
    ASSERT_TRUE(probe.Started());
    HWND frame = WaitForWindow(title.c_str(), 10000);
    ASSERT_NE(frame, nullptr);
    // Its worker thread never returns; the exit code is the UI thread's.
    ASSERT_TRUE(PostMessageW(frame, RegisterWindowMessageW(mfc_probe::kEndThreadMessage), 1, 0));
    EXPECT_EQ(probe.WaitForExitCode(10000), 1);
}

TEST(MfcProbe, InitInstanceFailingEndsTheProgram) {
    Probe probe(L"");
    ASSERT_TRUE(probe.Started());
    EXPECT_EQ(probe.WaitForExitCode(10000), mfc_probe::kExitNoTitle);
}

} // namespace
