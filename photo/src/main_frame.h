// The photo viewer's frame: it builds the screen and hands what reaches it
// (app/view_frame.h), its own notifications too (the window's, the scan's
// folder map and the request threads' ends), to PhotoView; WM_CLOSE ends
// the program.
#pragma once

#include "photo_frame_actions.h"
#include "photo_view.h"

#include "app/view_frame.h"

class CMainFrame : public CViewFrame {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();

  protected:
    BOOL BuildScreen() override;
    CFrameView& View() override { return m_view; }
    void Apply() override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    photo::PhotoFrameActions m_actions{*this};
    photo::PhotoView m_view{m_actions};
};
