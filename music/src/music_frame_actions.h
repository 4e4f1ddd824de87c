// MusicActions on the music program's frame: what both players ask, on the
// frame (player/player_frame_actions.h), with the music listing, and the
// album art.
#pragma once

#include "album_art.h"
#include "album_art_picture.h"
#include "music_actions.h"

#include "player/player_frame_actions.h"

#include <afxwin.h>

namespace music {

class MusicFrameActions : public MusicActions, public player::PlayerFrameActions {
  public:
    explicit MusicFrameActions(CWnd& frame);

    bool LookForAlbumArt(const std::wstring& path) override;
    void Redraw(const MusicScreen& screen, MusicRedraw what, int index) override;

    AlbumArtPicture& Picture() { return m_picture; }

  private:
    AlbumArtPicture m_picture;
    AlbumArt m_albumArt;
};

} // namespace music
