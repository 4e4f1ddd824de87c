// What both players' logic asks of its surroundings: the controller, the
// frame's timers, the file system and the loader thread. Each player's
// own actions add what only it needs (its window, the album art, deleting
// a file, ...) and derive from it virtually, so that PlayerFrameActions
// gives the frame's side of these calls to both players.
#pragma once

#include "ui/item_list.h"

#include <afxwin.h>

#include <cstdint>
#include <string>

namespace player {

class PlayerActions {
  public:
    virtual ~PlayerActions() = default;

    // "GUI_TO_CONTROLLER_MSG" with the code and value, posted or sent (the
    // send returns once the controller handled it).
    virtual void PostToController(uint32_t code, int32_t value) = 0;
    virtual void SendToController(uint32_t code, int32_t value) = 0;
    // WM_COPYDATA to the controller: an int32, or a path (UTF-16 without
    // terminator).
    virtual void SendValue(uint32_t code, int32_t value) = 0;
    virtual void SendPath(uint32_t code, const std::wstring& path) = 0;

    virtual void StartTimer(uint32_t id, uint32_t periodMs) = 0;
    virtual void KillTimer(uint32_t id) = 0;
    // Blocks the UI thread.
    virtual void Wait(uint32_t ms) = 0;
    virtual SYSTEMTIME LocalTime() = 0;

    virtual bool FileExists(const CString& path) = 0;
    // The player's listing of a folder ("" for the storage roots).
    virtual CUL2DItemList ListFolder(const CString& folder) = 0;
    // Lists the storage roots on the loader's own thread, after a second,
    // and hands the listing to PlayerView::OnLoaderDone later on the UI
    // thread; a loader still running is abandoned and its listing dropped.
    virtual void StartLoader() = 0;
};

} // namespace player
