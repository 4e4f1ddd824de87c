// MovieActions on the movie program's frame: what both players ask, on the
// frame (player/player_frame_actions.h), with the video listing, the video
// rectangle and the subtitle flag, and deleting a movie.
#pragma once

#include "movie_actions.h"

#include "player/player_frame_actions.h"

#include <afxwin.h>

namespace movie {

class MovieFrameActions : public MovieActions, public player::PlayerFrameActions {
  public:
    explicit MovieFrameActions(CWnd& frame);

    void SendFlag(uint32_t code, bool flag) override;
    void SendRect(uint32_t code, const VideoRect& rect) override;
    bool RemoveFile(const CString& path) override;
    void Redraw(const MovieScreen& screen, MovieRedraw what, int index) override;
};

} // namespace movie
