// What the movie program's logic asks of its surroundings: what both
// players ask (player/player_actions.h), the video rectangle and the
// subtitle flag, deleting a movie, and the window that shows the screen
// model.
#pragma once

#include "movie_layout.h"

#include "player/player_actions.h"

#include <afxwin.h>

#include <cstdint>

namespace movie {

struct MovieScreen;

// What a redraw covers; the index names the button, text or image item.
enum class MovieRedraw {
    Button,
    Text,
    Item,
    List,
    Panel,    // the video area, with the subtitle drawn over it
    SeekArea, // the time bar and its texts, composed over the background
    Window,   // invalidated with erase and updated
};

class MovieActions : public virtual player::PlayerActions {
  public:
    // WM_COPYDATA to the controller: one byte, or a rectangle.
    virtual void SendFlag(uint32_t code, bool flag) = 0;
    virtual void SendRect(uint32_t code, const VideoRect& rect) = 0;

    // True when the file is gone afterwards.
    virtual bool RemoveFile(const CString& path) = 0;

    // The window shows this screen model now, and redraws what is named.
    virtual void Redraw(const MovieScreen& screen, MovieRedraw what, int index) = 0;
};

} // namespace movie
