#include "win32_dmb_front_windows.h"

#include "common/window_titles.h"

// The DMB window as it is now: a cached handle of a window that went away
// and no window at all come to the same.
HWND Win32DmbFrontWindows::CachedDmbWindow() {
    return FindWindowW(nullptr, ipc::title::DMB);
}

bool Win32DmbFrontWindows::IsWindowAlive(HWND window) {
    return IsWindow(window) != FALSE;
}

void Win32DmbFrontWindows::BringToFront(HWND window) {
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    Sleep(300);
    // SetFocus on another thread's window fails on Win32; the foreground
    // request below does what the unit's focus call did.
    SetFocus(window);
}

void Win32DmbFrontWindows::Show(HWND window) {
    ShowWindow(window, SW_SHOW);
}

void Win32DmbFrontWindows::SetForeground(HWND window) {
    SetForegroundWindow(window);
}

bool Win32DmbFrontWindows::IsForeground(HWND window) {
    return GetForegroundWindow() == window;
}
