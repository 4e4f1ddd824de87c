// MovieView: the movie played, play/pause, stopping, the end of the
// folder, deleting, resuming the last movie and a storage going; the steps
// both players take on their lists are player::PlayerView's.
#include "movie_view.h"

#include "common/message_codes.h"

#include <ce/debug.h>

namespace movie {

namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::movie_transport;
namespace to_controller = ipc::copydata_to_controller;

int32_t MovieView::RepeatMode() const {
    return Config().nRepeat;
}

void MovieView::PlayFromBrowse(int row) {
    m_lists.SynchronisePlayList();
    m_lists.PlayList().SetCurrentIndex(row);
    PlayIndex(row);
}

void MovieView::PlayFile(const CUL2DListItem& item) {
    ClearSubtitle();
    m_lastSubtitle.clear();
    Stop(true);
    KeepResumeOnlyFor(item.strPath);
    const std::wstring path(static_cast<LPCWSTR>(item.strPath));
    NKDbgPrintfW(L"\n file path %s \n", path.c_str());
    m_settings.SetLastFile(path);
    m_actions.SendPath(to_controller::MOVIE_GUI_PLAY_FILE, path);
    ShowPlayedInList();
}

void MovieView::OnChoosingStopped() {
    LeaveFullScreen();
}

void MovieView::PlayPause() {
    if (m_screen.buttons[kButtonPlayPause].state == kPlayPicture && m_lists.PlayedIndex() == -1) {
        // Nothing chosen yet: the folder shown plays from its first entry.
        // The play/pause code is not sent after it, as it would pause the
        // movie again as soon as the engine reports it running.
        if (m_lists.Browse().GetCount() == 0)
            return;
        m_lists.SynchronisePlayList();
        m_lists.PlayList().SetCurrentIndex(0);
        PlayIndex(0);
        return;
    }
    m_actions.SendToController(g2c::MOVIE_GUI_TRANSPORT, transport::MOVIE_GUI_PLAY_PAUSE);
}

void MovieView::Stop(bool redrawPanel) {
    if (!m_screen.frozen) {
        m_screen.panelMode = kPanelModePlain;
        if (redrawPanel)
            Redraw(MovieRedraw::Panel);
    }
    ClearSubtitle();
    m_actions.SendToController(g2c::MOVIE_GUI_TRANSPORT, transport::MOVIE_GUI_STOP);
}

void MovieView::StopByUser() {
    Stop(true);
    m_settings.SavePosition(0);
}

void MovieView::StopAtEnd() {
    LeaveFullScreen();
    ClearSubtitle();
    m_lists.SetPlayedIndex(-1);
    SetButtonState(kButtonPlayPause, kPlayPicture, true);
    m_lists.PlayList().SetCurrentIndex(-1);
    ClearPlayedMarks();
    m_screen.listTop = 0;
    m_settings.ClearLastFile();
    m_settings.SavePosition(0);
    Redraw(MovieRedraw::List);
}

// The movie being played is deleted: its source is closed first, so that
// the engine holds no handle on it, and the entry leaves the lists only
// when the file is gone. The popup always closes.
void MovieView::DeleteCurrent() {
    CUL2DItemList& play = m_lists.PlayList();
    const int position = play.GetCurrentIndex();
    const int entry = play.GetCurrentOrder();
    const CUL2DListItem* item = play.GetItem(entry);
    if (item == nullptr || item->nItemType == kListItemFolder) {
        ShowNormal();
        return;
    }
    const CString path = item->strPath;
    Stop(false);
    m_actions.SendToController(g2c::MOVIE_GUI_TRANSPORT, transport::MOVIE_GUI_CLOSE_SOURCE);
    SetButtonState(kButtonPlayPause, kPlayPicture, true);
    if (m_actions.FileExists(path) && !m_actions.RemoveFile(path)) {
        NKDbgPrintfW(L"\nMOVIE___the movie %s could not be deleted", static_cast<LPCWSTR>(path));
        m_lists.SetPlayedIndex(-1);
        ShowNormal();
        return;
    }
    const bool shownHere = m_lists.BrowseFolder().CompareNoCase(m_lists.PlayFolder()) == 0;
    const int row = shownHere ? m_lists.FindEntry(path) : -1;
    play.RemoveItem(entry);
    if (row >= 0)
        m_lists.Browse().RemoveItem(row);
    play.BuildOrder(false);
    play.SetCurrentIndex(position - 1);
    m_lists.SetPlayedIndex(-1);
    ClearPlayedMarks();
    ShowNormal();
    if (play.GetCount() > 0)
        ChooseNext(player::NextReason::EndOfFile);
    else
        ParentFolder();
}

bool MovieView::ResumeLast() {
    if (Config().bResumeLast != 1)
        return false;
    return ResumeFile(CString(Config().szLastFile));
}

void MovieView::StopForRemovedStorage() {
    Stop(false);
    m_screen.seekPosition = 0;
    m_screen.seekDuration = 0;
    Redraw(MovieRedraw::SeekArea);
    SetButtonState(kButtonPlayPause, kPlayPicture, true);
}

} // namespace movie
