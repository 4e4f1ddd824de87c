// The AV input screen's frame: it closes the screen on the controller's
// word or the close button (by asking the controller for the main menu),
// and shows the close button on a tap and hides it again after ten
// seconds without one.
#pragma once

#include "app/gui_frame.h"

class CMainFrame : public CGuiFrame {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();

  protected:
    BOOL BuildScreen() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

  private:
    void OnControllerMessage(WPARAM wParam, LPARAM lParam);
    void OnTap();
    void StartHideTimer();

    bool m_bButtonShown = false;
};
