// The quick bar's frame: a 240x51 window at the top left that draws its
// four cells itself from the image table, turns a tap into one
// screen-switch request and closes; untouched it closes after five
// seconds, or as soon as another window takes the foreground.
#pragma once

#include "app/gui_frame.h"

class CMainFrame : public CGuiFrame {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();

  protected:
    BOOL BuildScreen() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void DrawCell(CDC* dc, int image, int x);
    // Cuts the window to the keys' pixels, so the map shows around them.
    void ShapeToKeys();

    // Registered at creation; nothing sends or handles it.
    UINT m_uiMsgSwiftbar = 0;
};
