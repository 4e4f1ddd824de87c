// The music program's frame: it builds the screen, hands the controller's
// codes and records, the window's notifications, its timers and the
// loader's listing to MusicView, and ends the program on WM_CLOSE after
// playback is stopped.
#pragma once

#include "music_frame_actions.h"
#include "music_view.h"

#include "app/gui_frame.h"
#include "settings/music_settings.h"
#include "sound/wave_sound.h"

class CMainFrame : public CGuiFrame {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();

  protected:
    BOOL BuildScreen() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Apply();

    music::MusicFrameActions m_actions{*this};
    music::MusicSettings m_settings;
    music::MusicView m_view{m_actions, m_settings};
    CWaveSound m_clickSound;
};
