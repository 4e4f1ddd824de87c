// What the list view needs of the window it lives on: posting its
// notifications, the timers of its paging and scrolling, the mouse
// capture of a press, and drawing on the window's screen area. Behind this
// interface the list's input handling runs without any window, so it is
// tested with a recording host; on the unit the host is the window
// (CUL2DListWindowHost).
#pragma once

#include <afxwin.h>

#include <functional>

class CUL2DListHost {
  public:
    // Posts (never sends) to the program's main window.
    virtual void PostToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // Posts to the top-level window with that title, when there is one.
    virtual void PostToWindowTitled(const wchar_t* title, UINT message, WPARAM wParam,
                                    LPARAM lParam) = 0;
    virtual void StartTimer(UINT_PTR id, UINT periodMs) = 0;
    virtual void StopTimer(UINT_PTR id) = 0;
    // Hands the timer id to the list's OnTimer once, later, on the thread
    // that runs the window; callable from any thread.
    virtual void PostTimer(UINT_PTR id) = 0;
    virtual void CaptureInput() = 0;
    virtual void ReleaseInput() = 0;
    // Runs `draw` with a DC of the window's client area, serialised with
    // the window's painting; does nothing while the window does not take
    // redraws.
    virtual void DrawOnHost(const std::function<void(CDC*)>& draw) = 0;
    // Draws what the host shows over the list (its elements drawn after
    // the list), clipped to `area`, in window pixels: the list calls it
    // after its own drawing within DrawOnHost, so what overlaps the list
    // stays on top of it. A host with nothing over the list does nothing.
    virtual void DrawOverList(CDC* dc, const RECT& area) {}

  protected:
    ~CUL2DListHost() = default;
};
