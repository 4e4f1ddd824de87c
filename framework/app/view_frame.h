// A GUI program's frame that hands what reaches it to the program's screen
// object, its view: the controller's codes and records, the frame's timers
// and WM_CLOSE, and the window notifications the program names. After each
// the window is brought in step with the view's model (Apply). The click
// player's wave-out notices go to the frame's click sound.
#pragma once

#include "app/frame_view.h"
#include "app/gui_frame.h"
#include "sound/wave_sound.h"

class CViewFrame : public CGuiFrame {
  public:
    using CGuiFrame::CGuiFrame;

  protected:
    virtual CFrameView& View() = 0;
    // The window shows what the view's model says, without drawing.
    virtual void Apply() = 0;
    // Hands one of the program's own notifications to the view; false for
    // any other message.
    virtual bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam) = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CWaveSound m_clickSound;
};
