// The main menu's frame: hidden until the controller shows it, it turns
// button releases into screen-switch requests and every finger release
// into a screen-saver restart.
#pragma once

#include "app/gui_frame.h"

class CMainFrame : public CGuiFrame {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();

  protected:
    BOOL BuildScreen() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void OnButtonUp(WPARAM index);
};
