// The popup's frame: it shows the start kind's page once its screen is
// built, and hands the controller's codes, button releases and its timers
// to PopupView.
#pragma once

#include "popup_frame_actions.h"
#include "popup_view.h"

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
    PopupFrameActions m_actions{*this};
    PopupView m_view{m_actions};
    // The popup never plays the click; its frame routes the wave-out
    // notifications to it all the same.
    CWaveSound m_clickSound;
};
