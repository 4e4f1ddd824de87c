#include "music_frame_actions.h"

#include "music_layout.h"
#include "music_view_window.h"

#include "common/storage_paths.h"

namespace music {

namespace {

// The row images of the music list.
player::ListRowImages MusicListImages() {
    return {music_image::kPlayedMark, music_image::kFolderIcon};
}

} // namespace

MusicFrameActions::MusicFrameActions(CWnd& frame)
    : PlayerFrameActions(frame, kMediaAudio, MusicListImages(), L"MUSIC"),
      m_albumArt(m_picture, storage::kAlbumArtFile) {}

bool MusicFrameActions::LookForAlbumArt(const std::wstring& path) {
    return m_albumArt.LookFor(path);
}

void MusicFrameActions::Redraw(const MusicScreen& screen, MusicRedraw what, int index) {
    RedrawMusicScreen(screen, what, index);
}

} // namespace music
