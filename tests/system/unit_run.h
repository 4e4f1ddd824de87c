// The whole unit started as the device starts it: Controller.exe from the
// device image, which starts every other program, with the stand-in
// broadcast receiver "DMB1:" broadcasting the device image's scenario
// (unless the test registered a broadcast of its own first). All
// of them run in one job, so a test ends every process it caused, even
// after a failure.
#pragma once

#include "receiver_registration.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace system_test {

class UnitRun {
  public:
    // The debug lines of every program of the unit are appended to
    // `debugLog` (a path on the device image).
    explicit UnitRun(std::wstring debugLog);
    // Ends whatever still runs.
    ~UnitRun();
    UnitRun(const UnitRun&) = delete;
    UnitRun& operator=(const UnitRun&) = delete;

    // Starts Controller.exe; false when it could not be started.
    bool Start();
    // Ends every process of the run and waits until their windows are
    // gone; true when they went in time.
    bool End();
    bool Running() const { return m_controller != nullptr; }
    // The job every process of the run belongs to (nullptr before Start).
    HANDLE Job() const { return m_job; }
    // Waits for Controller.exe to end by itself; its exit code, or nothing
    // when it still runs after the limit.
    std::optional<DWORD> WaitForControllerExit(DWORD limitMs);

    // The ids of every process of the run now (the controller and all it
    // started); empty when the run has not started.
    std::vector<DWORD> ProcessIds() const;

    // The debug log of the run.
    std::string DebugLog() const;
    // How often `text` is in the debug log.
    size_t CountInLog(const std::string& text) const;

  private:
    std::wstring m_debugLog;
    std::unique_ptr<receiver_standin::ScopedReceiverDriver> m_receiver;
    HANDLE m_job = nullptr;
    HANDLE m_controller = nullptr;
};

// The unit's program files and start paths.
extern const wchar_t kControllerImage[];

// Every title a program of the unit runs under, for checks that nothing
// is left.
const std::vector<const wchar_t*>& UnitWindowTitles();

// A top-level window with this title that is visible now.
bool IsShown(const wchar_t* title);

// A tap on a window of another process, as the touch screen gives it:
// left button down and up at (x, y) in the window's client area.
bool Tap(HWND window, int x, int y);

// The command line the process that owns this window was started with
// (empty when it cannot be read).
std::wstring CommandLineOf(HWND window);

// Every file in \DataStorage removed: the unit's first start.
void EmptyDataStorage();

// Starts the unit and waits for the main menu to show; its screen window,
// or nullptr when it did not come within the limit.
HWND StartToMainMenu(UnitRun& unit, DWORD limitMs);

// The screen as "\TEMP\<name>.bmp" of the device image, for a look at what
// a failed expectation saw: the path, or "(not saved)".
std::string SaveScreen(const char* name);

// A storage root of the device image taken out: its folder moved aside,
// and moved back when put in again or at the latest when this goes.
class TakenOut {
  public:
    explicit TakenOut(std::wstring root);
    ~TakenOut() { PutBack(); }
    TakenOut(const TakenOut&) = delete;
    TakenOut& operator=(const TakenOut&) = delete;

    bool Out() const { return m_out; }
    bool PutBack();

    static std::wstring Away(const std::wstring& root) { return root + L".away"; }

  private:
    std::wstring m_root;
    bool m_out = false;
};

// A root left aside by a run that did not end is put back.
void RestoreRoot(const wchar_t* root);

} // namespace system_test
