// A program built only on the MFC subset opens its 800x480 frame under
// the title given, answers through its message map across processes, and
// a second instance finds the first by that title.
#include "mfc_probe_protocol.h"

#include <gtest/gtest.h>

#include <string>

namespace {

HWND WaitForWindow(const wchar_t* title, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    do {
        if (HWND hwnd = FindWindowW(nullptr, title))
            return hwnd;
        Sleep(20);
    } while (GetTickCount() - start < timeoutMs);
    return nullptr;
}

class Process {
  public:
    explicit Process(const std::wstring& arguments) {
        std::wstring commandLine = L"\"" MFC_PROBE_EXE L"\" " + arguments;
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        m_started = CreateProcessW(MFC_PROBE_EXE, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                   nullptr, nullptr, &si, &m_info);
    }
    ~Process() {
        if (!m_started)
            return;
        if (WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_info.hProcess, 99);
        CloseHandle(m_info.hThread);
        CloseHandle(m_info.hProcess);
    }
    bool Started() const { return m_started; }
    // The exit code, or -1 when the process is still running after the wait.
    int WaitForExit(DWORD timeoutMs) {
        if (WaitForSingleObject(m_info.hProcess, timeoutMs) != WAIT_OBJECT_0)
            return -1;
        DWORD code = 0;
        GetExitCodeProcess(m_info.hProcess, &code);
        return static_cast<int>(code);
    }

  private:
    PROCESS_INFORMATION m_info = {};
    bool m_started = false;
};

TEST(MfcProbe, FrameIsFoundByTitleAndTheSecondInstanceFindsTheFirst) {
    const std::wstring title = L"MFC_PROBE_" + std::to_wstring(GetCurrentProcessId());
    Process first(title);
    ASSERT_TRUE(first.Started()) << "error " << GetLastError();
    HWND frame = WaitForWindow(title.c_str(), 10000);
    ASSERT_NE(frame, nullptr) << "frame not found by its title";
    // The title is found from the frame's creation on; it is shown after.
    for (DWORD start = GetTickCount(); !IsWindowVisible(frame) && GetTickCount() - start < 10000;)
        Sleep(20);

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
    const DWORD start = GetTickCount();
    do {
        ASSERT_NE(SendMessageTimeoutW(frame, ping, 20, 22, SMTO_ABORTIFHUNG, 5000, &answer), 0);
        if (answer == 42 + mfc_probe::kWorkerBonus)
            break;
        Sleep(20);
    } while (GetTickCount() - start < 5000);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(42 + mfc_probe::kWorkerBonus));

    int32_t value = 7;
    COPYDATASTRUCT cds = {mfc_probe::kCopyCode, sizeof(value), &value};
    EXPECT_NE(SendMessageTimeoutW(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds),
                                  SMTO_ABORTIFHUNG, 5000, &answer),
              0);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));

    Process second(title);
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.WaitForExit(10000), mfc_probe::kExitFoundFirst);
    // The first ends when told, though its worker thread never returns.
    EXPECT_EQ(first.WaitForExit(10000), mfc_probe::kExitFoundByPeer);
    EXPECT_EQ(FindWindowW(nullptr, title.c_str()), nullptr);
}

TEST(MfcProbe, EndingTheUiThreadEndsTheProcess) {
    const std::wstring title = L"MFC_PROBE_END_" + std::to_wstring(GetCurrentProcessId());
    Process probe(title);
    ASSERT_TRUE(probe.Started());
    HWND frame = WaitForWindow(title.c_str(), 10000);
    ASSERT_NE(frame, nullptr);
    // Its worker thread never returns; the exit code is the UI thread's.
    ASSERT_TRUE(PostMessageW(frame, RegisterWindowMessageW(mfc_probe::kEndThreadMessage), 1, 0));
    EXPECT_EQ(probe.WaitForExit(10000), 1);
}

TEST(MfcProbe, InitInstanceFailingEndsTheProgram) {
    Process probe(L"");
    ASSERT_TRUE(probe.Started());
    EXPECT_EQ(probe.WaitForExit(10000), mfc_probe::kExitNoTitle);
}

} // namespace
