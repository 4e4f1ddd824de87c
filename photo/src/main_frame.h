// The photo viewer's frame: it builds the screen, hands the controller's
// codes and records, the window's notifications, its timers, the scan's
// folder map and the request threads' ends to PhotoView, and ends the
// program on WM_CLOSE.
#pragma once

#include "photo_frame_actions.h"
#include "photo_view.h"

#include "app/gui_frame.h"
#include "sound/wave_sound.h"

class CMainFrame : public CGuiFrame {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();

  protected:
    BOOL BuildScreen() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // The window shows what the model says.
    void Apply();
    // Handles what the frame's own notifications carry; false for any
    // other message.
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam);

    photo::PhotoFrameActions m_actions{*this};
    photo::PhotoView m_view{m_actions};
    CWaveSound m_clickSound;
};
