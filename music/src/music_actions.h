// What the music program's logic asks of its surroundings: the controller,
// the frame's timers, the file system, the loader thread, the album-art
// search and the window that shows the screen model.
#pragma once

#include "ui/item_list.h"

#include <afxwin.h>

#include <cstdint>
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

class MusicActions {
  public:
    virtual ~MusicActions() = default;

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
    // The music listing of a folder ("" for the storage roots).
    virtual CUL2DItemList ListFolder(const CString& folder) = 0;
    // Lists the storage roots on the loader's own thread, after a second,
    // and hands the listing to MusicView::OnLoaderDone later on the UI
    // thread; a loader still running is abandoned and its listing dropped.
    virtual void StartLoader() = 0;
    // Looks for the song's album art; true when a picture was decoded.
    // The empty path forgets the picture.
    virtual bool LookForAlbumArt(const std::wstring& path) = 0;

    // The window shows this screen model now, and redraws what is named.
    virtual void Redraw(const MusicScreen& screen, MusicRedraw what, int index) = 0;
};

} // namespace music
