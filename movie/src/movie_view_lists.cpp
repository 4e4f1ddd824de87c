// MovieView: the lists, the movie played and the next one, stopping,
// deleting, resuming the last movie and the storages coming and going.
#include "movie_view.h"

#include "storage/storage_helpers.h"

#include "common/message_codes.h"

#include <ce/debug.h>

namespace movie {

namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::movie_transport;
namespace to_controller = ipc::copydata_to_controller;

namespace {

constexpr uint32_t kStorageSettleMs = 2000;

int PageTop(int row) {
    return row < 0 ? 0 : row - row % kListRowsPerPage;
}

bool IsFolder(const CUL2DListItem& item) {
    return item.nItemType == kListItemFolder;
}

} // namespace

void MovieView::LoadFolder(const CString& folder) {
    m_lists.ShowFolder(folder, m_actions.ListFolder(folder));
    m_screen.listTop = 0;
}

void MovieView::PlayFromBrowse(int row) {
    m_lists.SynchronisePlayList();
    m_lists.PlayList().SetCurrentIndex(row);
    PlayIndex(row);
}

void MovieView::PlayIndex(int entry) {
    CUL2DItemList& play = m_lists.PlayList();
    // Each folder met is marked and skipped; the marks bound the walk.
    for (int steps = 0; steps <= play.GetCount(); ++steps) {
        m_lists.SetPlayedIndex(entry);
        CUL2DListItem* item = play.GetItem(entry);
        if (item == nullptr)
            return;
        if (!IsFolder(*item)) {
            PlayFile(*item);
            return;
        }
        item->nItemIndex = kListItemNotIndexed;
        const player::Choice next = m_lists.Next(player::NextReason::Skip, Config().nRepeat, false);
        if (next.kind != player::Choice::Play) {
            LeaveFullScreen();
            return;
        }
        entry = next.entry;
    }
}

void MovieView::PlayFile(const CUL2DListItem& item) {
    ClearSubtitle();
    m_lastSubtitle.clear();
    Stop(true);
    if (m_resumePending && item.strPath.CompareNoCase(m_resumePath) != 0)
        m_resumePending = false; // the stored position is another movie's
    const std::wstring path(static_cast<LPCWSTR>(item.strPath));
    NKDbgPrintfW(L"\n file path %s \n", path.c_str());
    m_settings.SetLastFile(path);
    m_actions.SendPath(to_controller::MOVIE_GUI_PLAY_FILE, path);
    if (m_lists.BrowseRowOf(m_lists.PlayedIndex()) >= 0) {
        ShowPlayedRow(m_lists.PlayedIndex());
        Redraw(MovieRedraw::List);
    }
}

void MovieView::ClearPlayedMarks() {
    CUL2DItemList& browse = m_lists.Browse();
    for (int i = 0; i < browse.GetCount(); ++i) {
        CUL2DListItem& item = *browse.GetItem(i);
        if (IsFolder(item))
            continue;
        item.bSelected = 0;
        if (CUL2DListItemIcon* icon = item.GetIcon(0))
            icon->bVisible = 0;
    }
}

void MovieView::MarkPlayed(int row) {
    CUL2DListItem* item = m_lists.Browse().GetItem(row);
    if (item == nullptr || IsFolder(*item))
        return;
    item->bSelected = 1;
    if (CUL2DListItemIcon* icon = item->GetIcon(0))
        icon->bVisible = 1;
}

// The row of play-list entry `entry` marked as played, every other mark
// cleared, and the list turned to its page (the first page when the entry
// is not shown).
void MovieView::ShowPlayedRow(int entry) {
    const int row = m_lists.BrowseRowOf(entry);
    ClearPlayedMarks();
    MarkPlayed(row);
    m_screen.listTop = PageTop(row);
}

void MovieView::ChooseNext(player::NextReason reason) {
    const player::Choice choice = m_lists.Next(reason, Config().nRepeat, false);
    if (choice.kind == player::Choice::StopAtEnd) {
        LeaveFullScreen();
        StopAtEnd();
    } else if (choice.kind == player::Choice::Play) {
        PlayIndex(choice.entry);
    } else if (reason == player::NextReason::Skip) {
        LeaveFullScreen();
    }
}

void MovieView::ChoosePrevious() {
    const player::Choice choice = m_lists.Previous(Config().nRepeat, false);
    if (choice.kind == player::Choice::Play)
        PlayIndex(choice.entry);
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

void MovieView::OpenFolder(int row) {
    const CUL2DListItem* item = m_lists.Browse().GetItem(row);
    if (item == nullptr)
        return;
    const CString folder = item->strPath;
    LoadFolder(folder);
    ShowPlayedRow(m_lists.PlayList().GetCurrentOrder());
    Redraw(MovieRedraw::List);
}

void MovieView::ParentFolder() {
    LoadFolder(GetParentPath(m_lists.BrowseFolder()));
    ShowPlayedRow(m_lists.PlayList().GetCurrentOrder());
    Redraw(MovieRedraw::List);
}

void MovieView::OnFileTap(uintptr_t row) {
    if (row >= static_cast<uintptr_t>(m_lists.Browse().GetCount()))
        return;
    PlayFromBrowse(static_cast<int>(row));
}

void MovieView::OnFolderTap(uintptr_t row) {
    if (row >= static_cast<uintptr_t>(m_lists.Browse().GetCount()))
        return;
    OpenFolder(static_cast<int>(row));
}

// The movie being played is deleted: its source is closed first, so that
// the engine holds no handle on it, and the entry leaves the lists only
// when the file is gone. The popup always closes.
void MovieView::DeleteCurrent() {
    CUL2DItemList& play = m_lists.PlayList();
    const int position = play.GetCurrentIndex();
    const int entry = play.GetCurrentOrder();
    const CUL2DListItem* item = play.GetItem(entry);
    if (item == nullptr || IsFolder(*item)) {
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

bool MovieView::ResumeLastMovie() {
    if (Config().bResumeLast != 1)
        return false;
    const wchar_t* lastFile = Config().szLastFile;
    NKDbgPrintfW(L"\nLast File: %s\n", lastFile);
    const CString path(lastFile);
    if (path.IsEmpty() || !m_actions.FileExists(path) || m_lists.PlayedIndex() != -1)
        return false;
    LoadFolder(GetParentPath(path));
    const int row = m_lists.FindEntry(path);
    if (row < 0) {
        // Listed nowhere (hidden, or its folder too deep): nothing plays,
        // so no source will come for the stored position.
        Redraw(MovieRedraw::List);
        return true;
    }
    m_resumePending = true;
    m_resumePath = path;
    PlayFromBrowse(row);
    return true;
}

void MovieView::StartLoader() {
    ShowLoading(true);
    m_actions.StartLoader();
}

void MovieView::StorageInserted() {
    ShowLoading(true);
    m_actions.Wait(kStorageSettleMs);
    ShowLoading(false);
    if (!m_lists.BrowseFolder().IsEmpty())
        return;
    if (!ResumeLastMovie()) {
        LoadFolder(CString());
        Redraw(MovieRedraw::List);
    }
}

void MovieView::StorageRemoved(int storage) {
    if (GetStorageOfPath(m_lists.PlayFolder()) == storage) {
        m_lists.SetPlayedIndex(-1);
        Stop(false);
        m_screen.seekPosition = 0;
        m_screen.seekDuration = 0;
        Redraw(MovieRedraw::SeekArea);
        SetButtonState(kButtonPlayPause, kPlayPicture, true);
        m_lists.ForgetPlayList();
        LoadFolder(CString());
        Redraw(MovieRedraw::Window);
    } else if (m_lists.BrowseFolder().IsEmpty()) {
        LoadFolder(CString());
        Redraw(MovieRedraw::List);
    }
}

} // namespace movie
