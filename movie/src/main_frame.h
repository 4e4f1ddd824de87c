// The movie program's frame: it builds the screen and hands what reaches
// it to MovieView (player/player_frame.h), the video area's taps too;
// WM_CLOSE ends the program after playback is stopped and the source
// released.
#pragma once

#include "movie_frame_actions.h"
#include "movie_view.h"

#include "player/player_frame.h"
#include "settings/movie_settings.h"

class CMainFrame : public player::CPlayerFrame {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();

  protected:
    BOOL BuildScreen() override;
    player::PlayerView& Player() override { return m_view; }
    const player::ListLoader& Loader() const override { return m_actions.Loader(); }
    void Apply() override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    movie::MovieFrameActions m_actions{*this};
    movie::MovieSettings m_settings;
    movie::MovieView m_view{m_actions, m_settings};
};
