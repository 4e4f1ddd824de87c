// A full-screen window of one colour behind the screens of a test, in
// place of the media library's video plane: where a screen shows the video
// through the key colour, this colour is on the screen.
#pragma once

#include <windows.h>

namespace test_support {

class PlaneWindow {
  public:
    // Shown without taking the focus; windows made after it lie above it.
    explicit PlaneWindow(COLORREF colour);
    ~PlaneWindow();
    PlaneWindow(const PlaneWindow&) = delete;
    PlaneWindow& operator=(const PlaneWindow&) = delete;

    HWND Hwnd() const { return m_hwnd; }

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = nullptr;
};

} // namespace test_support
