// What every stand-in for an outside program shares: one top-level window
// with the title the unit finds it by, a log of what the window receives
// in "\TEMP\<image name>.log" that tests read, the unit's registered
// messages, and the answer to a starter's ready probe from its loop.
//
// Log lines:
//   start <command line>
//   c2g <wParam> <lParam>              "CONTROLLER_TO_GUI_MSG"
//   copy <dwData> <cbData> <wParam>    WM_COPYDATA; wParam "c2g" when it is the
//                                      controller's channel id; " =<int32>" for
//                                      a 4-byte payload
//   message <number> <wParam> <lParam> fixed-number messages the program knows
//   close                              WM_CLOSE
// and lines of the program's own.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace standin {

// The registered messages, by this process's ids.
struct Messages {
    UINT guiToController = 0;
    UINT controllerToGui = 0;
    UINT closeDmb = 0;
    UINT kvlBroadcast = 0;
};

const Messages& RegisteredMessages();

// Appends one line to this program's log.
void LogLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The program's image file name without folder and extension ("Setting").
std::wstring ImageBaseName();

// A code to the controller's window, as a GUI program posts it.
void PostToController(WPARAM code, LPARAM argument);

struct Behaviour {
    std::wstring title;
    bool startVisible = true;
    // After the window exists.
    std::function<void(HWND)> onCreate;
    // Every message after it was logged; true when handled (result set).
    std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> onMessage;
    // From WM_DESTROY, before the loop ends.
    std::function<void(HWND)> onDestroy;
    // Draws the window's screen; without it the window shows its title on grey.
    std::function<void(HDC, const RECT&)> onPaint;
};

// Logs the start, creates the 800x480 window and runs its loop; the
// process's exit code.
int Run(HINSTANCE instance, const wchar_t* commandLine, const Behaviour& behaviour);

} // namespace standin
