// Proves the stack end to end: a second process is started, found by its
// window title, sent a registered message and a WM_COPYDATA record, and
// reports by its exit code whether both arrived intact.
#include "smoke_protocol.h"

#include "testing/wait.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using test_support::WaitForWindow;

TEST(PlatformSmoke, SecondProcessReceivesMessageAndRecord) {
    const std::wstring title = L"SMOKE_" + std::to_wstring(GetCurrentProcessId());
    std::wstring commandLine = L"\"" SMOKE_WINDOW_EXE L"\" " + title;

    STARTUPINFOW si = {};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessW(SMOKE_WINDOW_EXE, commandLine.data(), nullptr, nullptr, FALSE, 0,
                               nullptr, nullptr, &si, &pi))
        << "error " << GetLastError();

    HWND peer = WaitForWindow(title.c_str(), 10000);
    ASSERT_NE(peer, nullptr) << "window not found by its title";

    const UINT ping = RegisterWindowMessageW(smoke::kMessageName);
    ASSERT_NE(ping, 0u);
    EXPECT_TRUE(PostMessageW(peer, ping, smoke::kPingWParam, smoke::kPingLParam));

    std::vector<uint8_t> record(smoke::kRecordSize);
    for (DWORD i = 0; i < smoke::kRecordSize; ++i)
        record[i] = smoke::RecordByte(i);
    COPYDATASTRUCT cds = {smoke::kRecordCode, smoke::kRecordSize, record.data()};
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutW(peer, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds),
                                  SMTO_ABORTIFHUNG, 5000, &answer),
              0);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));

    ASSERT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
    DWORD exitCode = 0;
    GetExitCodeProcess(pi.hProcess, &exitCode);
    EXPECT_EQ(exitCode, static_cast<DWORD>(smoke::kExitOk));
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
}

}  // namespace
