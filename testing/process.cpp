#include "testing/process.h"

#include "testing/wait.h"

#include "ce/process_start.h"

namespace test_support {

StartedProcess::StartedProcess(const wchar_t* image, const wchar_t* arguments) {
    ce::StartedProgram started = ce::StartProgram(image, arguments);
    if (!started)
        return;
    CloseHandle(started.info.hThread);
    m_process = started.info.hProcess;
}

StartedProcess::~StartedProcess() {
    if (!m_process)
        return;
    if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process, 1);
        WaitForSingleObject(m_process, 5000);
    }
    CloseHandle(m_process);
}

bool StartedProcess::WaitForExit(DWORD limitMs) {
    if (!m_process)
        return false;
    if (!WaitFor([&] { return WaitForSingleObject(m_process, 0) == WAIT_OBJECT_0; }, limitMs))
        return false;
    // What the program posted to the test's windows before it ended.
    PumpFor(0);
    return true;
}

DWORD StartedProcess::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (m_process)
        GetExitCodeProcess(m_process, &code);
    return code;
}

DWORD ProcessOfWindow(const wchar_t* title) {
    HWND window = FindWindowW(nullptr, title);
    DWORD process = 0;
    if (window != nullptr)
        GetWindowThreadProcessId(window, &process);
    return process;
}

} // namespace test_support
