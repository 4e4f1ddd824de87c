// How the window reaches its list view, panel and seek bar, which are
// elements of their own: it draws them with its other elements and hands
// them the touches and timers they take. The window holds one pointer per
// element, null while a screen has none; each element implements what the
// window asks of it:
//   list view: drawing, press, release, move, double click and timers;
//   panel:     drawing and release (only when no button is pressed);
//   seek bar:  drawing and press (before the buttons).
// Points are in window pixels.
#pragma once

#include <afxwin.h>

class CUL2DWindowElementHook {
  public:
    virtual bool IsShown() const = 0;
    virtual void DrawOnWindow(CDC* dc) = 0;
    virtual void OnWindowLButtonDown(CPoint point) {}
    virtual void OnWindowLButtonUp(CPoint point) {}
    virtual void OnWindowMouseMove(CPoint point) {}
    virtual void OnWindowLButtonDblClk(CPoint point) {}
    virtual void OnWindowTimer(UINT_PTR timerId) {}

  protected:
    ~CUL2DWindowElementHook() = default;
};
