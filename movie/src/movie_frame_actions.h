// MovieActions on the movie program's frame: its timers, its window, the
// controller through MessageGlobal, the file system and the loader.
#pragma once

#include "movie_actions.h"

#include "player/list_loader.h"

#include <afxwin.h>

namespace movie {

class MovieFrameActions : public MovieActions {
  public:
    explicit MovieFrameActions(CWnd& frame);

    void PostToController(uint32_t code, int32_t value) override;
    void SendToController(uint32_t code, int32_t value) override;
    void SendValue(uint32_t code, int32_t value) override;
    void SendFlag(uint32_t code, bool flag) override;
    void SendRect(uint32_t code, const VideoRect& rect) override;
    void SendPath(uint32_t code, const std::wstring& path) override;
    void StartTimer(uint32_t id, uint32_t periodMs) override;
    void KillTimer(uint32_t id) override;
    void Wait(uint32_t ms) override;
    SYSTEMTIME LocalTime() override;
    bool FileExists(const CString& path) override;
    bool RemoveFile(const CString& path) override;
    CUL2DItemList ListFolder(const CString& folder) override;
    void StartLoader() override;
    void Redraw(const MovieScreen& screen, MovieRedraw what, int index) override;

    const player::ListLoader& Loader() const { return m_loader; }

  private:
    CWnd& m_frame;
    player::ListLoader m_loader;
};

} // namespace movie
