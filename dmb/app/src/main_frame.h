// The DMB program's frame: it holds the tuner control; its creation sets
// the tuner up, loads the images, builds the screen window and hands over
// to DmbFrameLogic, and its window procedure hands every message the
// program knows to it. The close request (or the controller's exit code)
// saves the configuration, closes the tuner and ends the program.
#pragma once

#include "dmb_frame_actions.h"
#include "dmb_frame_logic.h"
#include "dmb_tuner_control.h"

#include "dmb/tdmb_ctrl.h"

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
    // Handles a message the program knows; true when it asks to close.
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    [[noreturn]] void CloseProgram();

    dmb::CTDMBCtrl m_tuner;
    dmb::DmbTunerControl m_tunerControl{m_tuner};
    dmb::DmbFrameActions m_actions{*this};
    dmb::DmbFrameLogic m_logic{m_actions, m_tunerControl};
    // The DMB program never plays the click; its frame routes the wave-out
    // notifications to it all the same.
    CWaveSound m_clickSound;
    UINT m_msgVoiceGuide = 0;
    UINT m_msgDlsDisplay = 0;
    UINT m_msgSlsDisplay = 0;
};
