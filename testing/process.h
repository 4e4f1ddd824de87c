// A program a test starts, with a CE command line (the arguments alone, as
// the unit's programs get them); ended at destruction if it still runs.
#pragma once

#include <windows.h>

namespace test_support {

class StartedProcess {
  public:
    StartedProcess(const wchar_t* image, const wchar_t* arguments);
    ~StartedProcess();
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    bool Started() const { return m_process != nullptr; }
    // Waits for the process to end, handling this thread's messages (those
    // it posted before it ended included); true when it did within the
    // limit.
    bool WaitForExit(DWORD limitMs);
    // The exit code once it has ended; STILL_ACTIVE before.
    DWORD ExitCode() const;
    HANDLE Handle() const { return m_process; }

  private:
    HANDLE m_process = nullptr;
};

// The process that owns the top-level window with this title; 0 when there
// is none.
DWORD ProcessOfWindow(const wchar_t* title);

} // namespace test_support
