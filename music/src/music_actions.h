// What the music program's logic asks of its surroundings: what both
// players ask (player/player_actions.h), the album-art search and the
// window that shows the screen model.
#pragma once

#include "player/player_actions.h"

#include <string>

namespace music {

struct MusicScreen;

// What a redraw covers; the index names the button, text or image item.
enum class MusicRedraw {
    Button,
    Text,
    Item,
    List,
    SeekArea, // the time bar and its texts, composed over the background
    AlbumArt,
    Window, // invalidated with erase and updated
};

class MusicActions : public virtual player::PlayerActions {
  public:
    // Looks for the song's album art; true when a picture was decoded.
    // The empty path forgets the picture.
    virtual bool LookForAlbumArt(const std::wstring& path) = 0;

    // The window shows this screen model now, and redraws what is named.
    virtual void Redraw(const MusicScreen& screen, MusicRedraw what, int index) = 0;
};

} // namespace music
