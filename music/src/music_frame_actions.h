// MusicActions on the music program's frame: its timers, its window, the
// controller through MessageGlobal, the file system, the loader and the
// album art.
#pragma once

#include "album_art.h"
#include "album_art_picture.h"
#include "music_actions.h"
#include "player/list_loader.h"

#include <afxwin.h>

namespace music {

class MusicFrameActions : public MusicActions {
  public:
    explicit MusicFrameActions(CWnd& frame);

    void PostToController(uint32_t code, int32_t value) override;
    void SendToController(uint32_t code, int32_t value) override;
    void SendValue(uint32_t code, int32_t value) override;
    void SendPath(uint32_t code, const std::wstring& path) override;
    void StartTimer(uint32_t id, uint32_t periodMs) override;
    void KillTimer(uint32_t id) override;
    void Wait(uint32_t ms) override;
    SYSTEMTIME LocalTime() override;
    bool FileExists(const CString& path) override;
    CUL2DItemList ListFolder(const CString& folder) override;
    void StartLoader() override;
    bool LookForAlbumArt(const std::wstring& path) override;
    void Redraw(const MusicScreen& screen, MusicRedraw what, int index) override;

    const player::ListLoader& Loader() const { return m_loader; }
    AlbumArtPicture& Picture() { return m_picture; }

  private:
    CWnd& m_frame;
    player::ListLoader m_loader;
    AlbumArtPicture m_picture;
    AlbumArt m_albumArt;
};

// The row images of the music list.
player::ListRowImages MusicListImages();

} // namespace music
