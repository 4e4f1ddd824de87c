// The frame of a media player: besides what every view frame hands over,
// the list's file and folder taps, the time bar, the buttons and the
// loader's listing go to the player's view.
#pragma once

#include "player/list_loader.h"
#include "player/player_view.h"

#include "app/view_frame.h"

namespace player {

// The window notifications the player's list and time bar post.
struct PlayerMessages {
    UINT fileTap;
    UINT folderTap;
    UINT seek;
};

class CPlayerFrame : public CViewFrame {
  public:
    CPlayerFrame(const CGuiProgram& program, CUL2DImageTable* images,
                 const PlayerMessages& messages);

  protected:
    virtual PlayerView& Player() = 0;
    // The loader whose listings the frame takes.
    virtual const ListLoader& Loader() const = 0;

    CFrameView& View() override { return Player(); }
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    const PlayerMessages m_messages;
};

} // namespace player
