// The music program's frame: it builds the screen and hands what reaches
// it to MusicView (player/player_frame.h); WM_CLOSE ends the program after
// playback is stopped.
#pragma once

#include "music_frame_actions.h"
#include "music_view.h"

#include "player/player_frame.h"
#include "settings/music_settings.h"

class CMainFrame : public player::CPlayerFrame {
    DECLARE_DYNCREATE(CMainFrame)

  public:
    CMainFrame();

  protected:
    BOOL BuildScreen() override;
    player::PlayerView& Player() override { return m_view; }
    const player::ListLoader& Loader() const override { return m_actions.Loader(); }
    void Apply() override;

  private:
    music::MusicFrameActions m_actions{*this};
    music::MusicSettings m_settings;
    music::MusicView m_view{m_actions, m_settings};
};
