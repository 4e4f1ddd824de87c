// What the movie program's logic asks of its surroundings: the controller,
// the frame's timers, the file system, the loader thread and the window
// that shows the screen model.
#pragma once

#include "movie_layout.h"

#include "ui/item_list.h"

#include <afxwin.h>

#include <cstdint>
#include <string>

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

class MovieActions {
  public:
    virtual ~MovieActions() = default;

    // "GUI_TO_CONTROLLER_MSG" with the code and value, posted or sent (the
    // send returns once the controller handled it).
    virtual void PostToController(uint32_t code, int32_t value) = 0;
    virtual void SendToController(uint32_t code, int32_t value) = 0;
    // WM_COPYDATA to the controller: an int32, one byte, a rectangle, or a
    // path (UTF-16 without terminator).
    virtual void SendValue(uint32_t code, int32_t value) = 0;
    virtual void SendFlag(uint32_t code, bool flag) = 0;
    virtual void SendRect(uint32_t code, const VideoRect& rect) = 0;
    virtual void SendPath(uint32_t code, const std::wstring& path) = 0;

    virtual void StartTimer(uint32_t id, uint32_t periodMs) = 0;
    virtual void KillTimer(uint32_t id) = 0;
    // Blocks the UI thread.
    virtual void Wait(uint32_t ms) = 0;
    virtual SYSTEMTIME LocalTime() = 0;

    virtual bool FileExists(const CString& path) = 0;
    // True when the file is gone afterwards.
    virtual bool RemoveFile(const CString& path) = 0;
    // The video listing of a folder ("" for the storage roots).
    virtual CUL2DItemList ListFolder(const CString& folder) = 0;
    // Lists the storage roots on the loader's own thread, after a second,
    // and hands the listing to MovieView::OnLoaderDone later on the UI
    // thread; a loader still running is abandoned and its listing dropped.
    virtual void StartLoader() = 0;

    // The window shows this screen model now, and redraws what is named.
    virtual void Redraw(const MovieScreen& screen, MovieRedraw what, int index) = 0;
};

} // namespace movie
