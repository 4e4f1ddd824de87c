// Helpers for tests that start the unit's programs and stand-ins: bounded
// waits that keep the test's own windows answering, the stand-ins' logs,
// started processes that are ended when a test leaves them, and copies of
// the GUI stub at a program's path.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace launcher_test {

// Polls `condition` every 20 ms, handling this thread's messages meanwhile,
// for at most `limitMs`; the condition's last value.
bool WaitFor(const std::function<bool()>& condition, DWORD limitMs);

HWND WaitForWindow(const wchar_t* title, DWORD limitMs);
bool WaitUntilGone(const wchar_t* title, DWORD limitMs);

// A stand-in's log, "\TEMP\<image name>.log", as lines.
std::vector<std::string> LogLines(const std::wstring& imageName);
void ClearLog(const std::wstring& imageName);
bool LogHas(const std::wstring& imageName, const std::string& line);
bool WaitForLogLine(const std::wstring& imageName, const std::string& line, DWORD limitMs);

// A process started with a CE command line; ended at destruction if it
// still runs.
class StartedProcess {
  public:
    StartedProcess(const wchar_t* image, const wchar_t* arguments);
    ~StartedProcess();
    StartedProcess(const StartedProcess&) = delete;
    StartedProcess& operator=(const StartedProcess&) = delete;

    bool Started() const { return m_process != nullptr; }
    // Waits for the process to end; true when it did within the limit.
    bool WaitForExit(DWORD limitMs);
    HANDLE Handle() const { return m_process; }

  private:
    HANDLE m_process = nullptr;
};

// The GUI stub copied to `path` (it takes the title of the program its
// file is named after) while no program is there; removed again at
// destruction. Placed() is false when a real program is at the path.
class StubCopy {
  public:
    explicit StubCopy(std::wstring path);
    ~StubCopy();
    StubCopy(const StubCopy&) = delete;
    StubCopy& operator=(const StubCopy&) = delete;

    bool Placed() const { return m_placed; }
    const std::wstring& Path() const { return m_path; }

  private:
    std::wstring m_path;
    bool m_placed = false;
};

// Ends every process of another test or run that still has a window of
// the unit's programs (the controller, the GUI programs, the stand-ins),
// so a test starts from a unit with nothing running.
void EndUnitPrograms();

// The folder of the running test program, with a trailing backslash.
std::wstring TestProgramFolder();

// The colour of one pixel of a bitmap file (CLR_INVALID when it cannot be
// loaded), and of one pixel of the screen.
COLORREF BitmapFilePixel(const std::wstring& path, int x, int y);
COLORREF ScreenPixel(POINT at);

// A hidden top-level window of the test with a fixed title, recording
// every message it gets in a range of interest (the registered ones and
// the fixed numbers the tests pass).
class PeerWindow {
  public:
    struct Message {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit PeerWindow(const wchar_t* title);
    ~PeerWindow();
    PeerWindow(const PeerWindow&) = delete;
    PeerWindow& operator=(const PeerWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    const std::vector<Message>& Received() const { return m_received; }
    bool Got(UINT message, WPARAM wParam) const;
    bool WaitFor(UINT message, WPARAM wParam, DWORD limitMs) const;

  private:
    static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

    HWND m_hwnd = nullptr;
    std::vector<Message> m_received;
};

} // namespace launcher_test
