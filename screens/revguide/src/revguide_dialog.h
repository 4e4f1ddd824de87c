// `CRevguideDlg`: the topmost full-screen dialog "PAVO_PARK_LINE" that
// paints the video key colour, through which the board shows the camera
// picture, with the guide lines over it. It polls the camera state and
// closes itself when the camera is off, and closes on the controller's
// WM_CLOSE; each close tells the navigation to redraw its map.
#pragma once

#include <afxwin.h>

#include <cstdint>

class CRevguideDlg : public CDialog {
  public:
    CRevguideDlg();

    BOOL OnInitDialog() override;

  protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

  private:
    void OnRearCam(WPARAM wParam, LPARAM lParam);
    void PaintLines(HDC target);
    void PlaceTopmost();
    // Hidden, the navigation told, and no painting until shown again.
    void StartClosing();

    int32_t m_width = 0;
    int32_t m_height = 0;
    bool m_closing = false;
    HICON m_hIcon = nullptr;
};
