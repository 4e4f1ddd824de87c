// The movie program's frame: it builds the screen, hands the controller's
// codes and records, the window's notifications, its timers and the
// loader's listing to MovieView, and ends the program on WM_CLOSE after
// playback is stopped and the source released.
#pragma once

#include "movie_frame_actions.h"
#include "movie_view.h"

#include "app/gui_frame.h"
#include "settings/movie_settings.h"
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

    movie::MovieFrameActions m_actions{*this};
    movie::MovieSettings m_settings;
    movie::MovieView m_view{m_actions, m_settings};
    CWaveSound m_clickSound;
};
