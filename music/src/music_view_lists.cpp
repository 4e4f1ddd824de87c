// MusicView: the play order with shuffle, the song played, play/pause, the
// end of the folder, resuming the last song and a storage going; the steps
// both players take on their lists are player::PlayerView's.
#include "music_view.h"

#include "common/message_codes.h"

#include <ce/debug.h>

namespace music {

namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::music_transport;
namespace to_controller = ipc::copydata_to_controller;

int32_t MusicView::RepeatMode() const {
    return Config().nRepeat;
}

bool MusicView::Shuffled() const {
    return Config().bShuffle != 0;
}

void MusicView::PlayFromBrowse(int row) {
    m_lists.SynchronisePlayList();
    CUL2DItemList& play = m_lists.PlayList();
    int position = -1;
    for (int p = 0; p < play.GetCount(); ++p) {
        if (play.GetOrderAt(p) == row)
            position = p;
    }
    play.SetCurrentIndex(position);
    play.BuildOrder(Config().bShuffle != 0);
    PlayIndex(position == -1 ? -1 : row);
}

void MusicView::PlayFile(const CUL2DListItem& item) {
    m_actions.SendToController(g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_STOP);
    KeepResumeOnlyFor(item.strPath);
    const std::wstring path(static_cast<LPCWSTR>(item.strPath));
    m_screen.albumArt = m_actions.LookForAlbumArt(path);
    NKDbgPrintfW(L"\n file path %s \n", static_cast<LPCWSTR>(item.strPath));
    m_settings.SetLastFile(path);
    m_actions.SendPath(to_controller::MUSIC_GUI_PLAY_FILE, path);
    Redraw(MusicRedraw::AlbumArt);
    const CUL2DListItemText* name = item.GetText(0);
    m_currentTitle = name ? std::wstring(static_cast<LPCWSTR>(name->strText)) : std::wstring();
    ShowPlayedInList();
}

void MusicView::PlayPause() {
    if (m_screen.buttons[kButtonPlayPause].state == kPlayPicture && m_lists.PlayedIndex() == -1) {
        // Nothing chosen yet: the first song of the folder shown starts by
        // itself; a play/pause after it would pause it again as soon as the
        // engine reports it running.
        const CUL2DItemList& browse = m_lists.Browse();
        for (int row = 0; row < browse.GetCount(); ++row) {
            if (browse.GetItem(row)->nItemType != kListItemFolder) {
                PlayFromBrowse(row);
                return;
            }
        }
        return;
    }
    m_actions.SendToController(g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_PLAY_PAUSE);
}

void MusicView::StopAtEnd() {
    m_lists.SetPlayedIndex(-1);
    SetButtonState(kButtonPlayPause, kPlayPicture, true);
    m_lists.PlayList().SetCurrentIndex(-1);
    ClearPlayedMarks();
    m_screen.listTop = 0;
    m_settings.ClearLastFile();
    m_settings.SavePosition(0);
}

bool MusicView::ResumeLast() {
    return ResumeFile(CString(Config().szLastFile));
}

void MusicView::StopForRemovedStorage() {
    m_actions.SendToController(g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_STOP);
    m_screen.seekPosition = 0;
    m_screen.seekDuration = 0;
    Redraw(MusicRedraw::SeekArea);
    m_screen.texts[kTextTitle].clear();
    m_screen.texts[kTextArtist].clear();
    m_screen.albumArt = m_actions.LookForAlbumArt(std::wstring());
    SetButtonState(kButtonPlayPause, kPlayPicture, true);
}

} // namespace music
